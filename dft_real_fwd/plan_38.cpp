// Length 38: GoodThomasStep 19 x 2, real form.  The even samples and the odd
// samples from x[19] each through the real forward RaderStep of 19 with root
// w19^2 (the inner transforms of the 19-point kernel, the spectrum of r = 2,
// sin(pi/3) folded into the products of k = 3 and 6 and into the twiddles of
// the second transform); then the butterflies X[2j] = Y0[j] + Y1[j] and
// X[19 - 2j] = conj(Y0[j] - Y1[j]).
#include "real_forward_plans.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 38, "GoodThomasStep 19x2, the 19-point rows RaderStep with root w19^2", 216, 366, 36) {
    negatedAtStore({});
    setHalfSpectrum(realForwardPlan38(realInputs()));
}

}  // namespace zdt::gen
