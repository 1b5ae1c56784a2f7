// Length 28: GoodThomasStep 4 x 7, real form.  Rows (x[7 j + 4 n2 mod 28]),
// j = 0..3, through the real 4-point transform (2 x 2) with root w4^3; columns 0
// and 2 through the real 7-point and column 1 through the complex 7-point
// DirectPrimeDFT, root w7^4.  Outputs: column 0: X0, X4, X8, X12; column 1: X7,
// X11, conj X15 = X13, conj X19 = X9, conj X23 = X5, conj X27 = X1, X3;
// column 2: X14, conj X18 = X10, conj X22 = X6, conj X26 = X2.
#include "constant_listings.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 28, "GoodThomasStep 4x7 (4 = 2x2)", 72, 150, 6) {
    list7();
    negatedAtStore({1, 2, 5, 6, 9, 10, 13});
    setHalfSpectrum(realGoodThomas(4, 7, real4(), realPrime(), complexPrime())(realInputs(), 1));
}

}  // namespace zdt::gen
