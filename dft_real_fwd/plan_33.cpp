// Length 33: GoodThomasStep 11 x 3, real form.  Rows (x[3 j + 11 n2 mod 33]),
// j = 0..10, through the real 11-point DirectPrimeDFT with root w11^3; column 0
// through the real 3-point and columns 1..5 through the complex 3-point
// DirectPrimeDFT, root w3^2.  Outputs: column 0: X0, X11; column 1: X3, X14,
// conj X25 = X8; column 2: X6, conj X17 = X16, conj X28 = X5; column 3: X9,
// conj X20 = X13, conj X31 = X2; column 4: X12, conj X23 = X10, X1; column 5:
// X15, conj X26 = X7, X4.
#include "constant_listings.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 33, "GoodThomasStep 11x3", 172, 244, 12) {
    list11();
    list3();
    negatedAtStore({2, 5, 7, 8, 9, 10, 13, 16});
    setHalfSpectrum(realGoodThomas(11, 3, realPrime(), realPrime(), complexPrime())(realInputs(), 1));
}

}  // namespace zdt::gen
