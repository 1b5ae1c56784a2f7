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
    literal(cosC(1, 25), "0.9685831611286311");
    literal(sinC(1, 25), "0.2486898871648548");
    literal(cosC(2, 25), "0.8763066800438636");
    literal(sinC(2, 25), "0.48175367410171527");
    literal(cosC(3, 25), "0.7289686274214116");
    literal(sinC(3, 25), "0.6845471059286887");
    literal(cosC(4, 25), "0.5358267949789967");
    literal(sinC(4, 25), "0.8443279255020151");
    literal(cosC(6, 25), "0.06279051952931337");
    literal(sinC(6, 25), "0.9980267284282716");
    literal(cosC(8, 25), "0.42577929156507266");
    literal(sinC(8, 25), "0.9048270524660196");
    negatedAtStore({3, 4, 8, 9, 10, 12});
    setHalfSpectrum(realCooleyTukey(5, 5, realPrime(), realPrime(), complexPrime())(realInputs(), 1));
}

}  // namespace zdt::gen
