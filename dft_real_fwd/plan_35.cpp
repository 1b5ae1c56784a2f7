// Length 35: GoodThomasStep 7 x 5, real form.  Rows (x[5 j + 7 n2 mod 35]),
// j = 0..6, through the real 7-point DirectPrimeDFT with root w7^5; column 0
// through the real 5-point and columns 1..3 through the complex 5-point
// DirectPrimeDFT, root w5^2.  Outputs: column 0: X0, X7, X14; column 1: X5, X12,
// conj X19 = X16, conj X26 = X9, conj X33 = X2; column 2: X10, X17,
// conj X24 = X11, conj X31 = X4, X3; column 3: X15, conj X22 = X13,
// conj X29 = X6, X1, X8.
#include "constant_listings.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 35, "GoodThomasStep 7x5", 146, 228, 10) {
    list7();
    list5();
    negatedAtStore({2, 4, 6, 7, 9, 11, 13, 16});
    setHalfSpectrum(realGoodThomas(7, 5, realPrime(), realPrime(), complexPrime())(realInputs(), 1));
}

}  // namespace zdt::gen
