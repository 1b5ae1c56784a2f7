// Length 12: GoodThomasStep 4 x 3, real form.  Rows (x0, x3, x6, x9),
// (x4, x7, x10, x1), (x8, x11, x2, x5) through the real 4-point transform
// (2 x 2) with root w4^3; columns 0 and 2 through the real 3-point
// DirectPrimeDFT, column 1 through the complex one, root w3.  Outputs:
// column 0: X0, X4; column 1: X3, conj X7 = X5, conj X11 = X1; column 2: X6, conj X10 = X2.
#include "constant_listings.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 12, "GoodThomasStep 4x3 (4 = 2x2)", 8, 38, 2) {
    list3();
    negatedAtStore({1, 4, 5});
    setHalfSpectrum(realGoodThomas(4, 3, real4(), realPrime(), complexPrime())(realInputs(), 1));
}

}  // namespace zdt::gen
