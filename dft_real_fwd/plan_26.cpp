// Length 26: GoodThomasStep 13 x 2, real form.  The rows (x0, x2, ..., x24) and
// (x13, x15, ..., x25, x1, ..., x11) each through the real forward RaderStep of
// 13 with root w13^2 (the inner transforms of the 13-point kernel, the spectrum
// of r = 2); column 0 a real butterfly (X0, X13), columns k1 = 1..6 complex
// butterflies: X[2 k1] = Y0 + Y1 and X[13 - 2 k1] = conj(Y0 - Y1).
#include "real_forward_plans.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 26, "GoodThomasStep 13x2, the 13-point rows RaderStep with root w13^2", 82, 182, 16) {
    negatedAtStore({1, 3, 5, 7, 9, 11, 12});
    setHalfSpectrum(realForwardPlan26(realInputs()));
}

}  // namespace zdt::gen
