// Length 40: GoodThomasStep 8 x 5, real form.  The residue classes modulo 5
// through the real 8-point radix-2 plan with root w8^5, then the 5-point
// DirectPrimeDFT with root w5^3 across them: columns 0 and 4 real, columns
// 1 to 3 complex.  Outputs: column 0: X0, X8, X16; column 1: X5, X13,
// conj X29 = X11, conj X21 = X19, conj X37 = X3; column 2: X10, X18,
// conj X26 = X14, conj X34 = X6, X2; column 3: X15, conj X23 = X17,
// conj X31 = X9, conj X39 = X1, X7; column 4: X20, conj X28 = X12,
// conj X36 = X4.
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 40, "GoodThomasStep 8x5 (8 = real radix-2, root w8^5)", 74, 220, 5) {
    literal(sqrtHalf(), "0.70710678118654757");
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.80901699437494745");
    literal(sinC(2, 5), "0.58778525229247314");
    literal(sinC(1, 5), "0.95105651629515353");
    negatedAtStore({1, 3, 4, 6, 9, 10, 11, 12, 14, 17, 19});
    setHalfSpectrum(realGoodThomas(8, 5, realRadix2Rotated(), realPrime(), complexPrime())(realInputs(), 1));
}

}  // namespace zdt::gen
