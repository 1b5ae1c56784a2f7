// Length 41: the real forward RaderStep, p = 41, g = 6, r = 1 (M = 40, L = 20),
// first transform GT 5 x 8, second transform split into the even frequencies
// (GT 5 x 4) and the odd ones (4-point transforms, twiddles of w40, 5-point
// transforms); see real_rader41.h.
#include "real_forward_plans.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 41, "RaderStep (p = 41, g = 6), first transform GT 5x8, even part GT 5x4, odd part CT 4x5 with twiddles of w40", 242, 444, 49) {
    negatedAtStore({3, 4, 5, 7, 8, 9, 13, 15, 19});
    setHalfSpectrum(realForwardPlan41(realInputs(), Rader41OddGrouping::FromFirstPositive));
}

}  // namespace zdt::gen
