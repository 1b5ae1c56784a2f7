// Length 39: GoodThomasStep 13 x 3, real form.  The residue classes modulo 3
// each through the real forward RaderStep of 13 with root w13^3 (the inner
// transforms of the 13-point kernel, the spectrum of r = 3); column 0 a real
// 3-point transform (X0, X13), columns k1 = 1..6 complex 3-point transforms
// with root w3, outputs (3 k1 + 13 k2) mod 39, conjugated above 19.
#include "real_forward_plans.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 39, "GoodThomasStep 13x3, the 13-point rows RaderStep with root w13^3", 149, 310, 16) {
    negatedAtStore({1, 4, 7, 8, 10, 11, 14, 17});
    setHalfSpectrum(realForwardPlan39(realInputs()));
}

}  // namespace zdt::gen
