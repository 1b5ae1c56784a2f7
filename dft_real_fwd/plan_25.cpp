// Length 25: CooleyTukeyStep 5 x 5, real form.  The classes x[c + 5 m], c = 0..4,
// through the real 5-point DirectPrimeDFT (outputs 0, 1, 2); general twiddles
// w25^(c k1) for c = 1..4, k1 = 1, 2; column 0 through the real and columns 1, 2
// through the complex 5-point DirectPrimeDFT.  Outputs: column 0: X0, X5, X10;
// column 1: X1, X6, X11, conj X16 = X9, conj X21 = X4; column 2: X2, X7, X12,
// conj X17 = X8, conj X22 = X3.
#include "constant_listings.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 25, "CooleyTukeyStep 5x5", 112, 152, 16) {
    list5();
    listTwiddles(25, {1, 2, 3, 4, 6, 8});
    negatedAtStore({3, 4, 8, 9, 10, 12});
    setHalfSpectrum(realCooleyTukey(5, 5, realPrime(), realPrime(), complexPrime())(realInputs(), 1));
}

}  // namespace zdt::gen
