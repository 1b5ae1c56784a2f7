// Length 50: GoodThomasStep 25 x 2, real form.  The rows x[2 n1] and
// x[(25 + 2 n1) mod 50] through the 25-point CooleyTukeyStep 5 x 5 with root
// w25^2 (real 5-point DirectPrimeDFT on the classes n1 mod 5, twiddles
// w25^(2 q j), real column 0 and complex columns 1, 2); column 0 a real
// butterfly (X0, X25), columns k1 = 1..12 complex butterflies:
// X[2 k1] = Y0 + Y1 and X[25 - 2 k1] = conj(Y0 - Y1).
#include "constant_listings.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 50, "GoodThomasStep 25x2, the 25-point rows CooleyTukeyStep 5x5 with root w25^2", 224, 354, 16) {
    list5();
    literal(cosC(2, 25), "0.8763066800438636");
    literal(sinC(2, 25), "0.48175367410171527");
    literal(cosC(4, 25), "0.5358267949789967");
    literal(sinC(4, 25), "0.8443279255020151");
    literal(cosC(6, 25), "0.06279051952931337");
    literal(sinC(6, 25), "0.9980267284282716");
    literal(cosC(8, 25), "0.42577929156507266");
    literal(sinC(8, 25), "0.9048270524660196");
    literal(cosC(12, 25), "0.9921147013144779");
    literal(sinC(12, 25), "0.12533323356430426");
    literal(cosC(16, 25), "0.6374239897486897");
    literal(sinC(16, 25), "0.7705132427757893");
    negatedAtStore({1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 21, 23});
    setHalfSpectrum(realGoodThomas(25, 2, realCooleyTukey(5, 5, realPrime(), realPrime(), complexPrime()), realButterfly(), bf())(realInputs(), 1));
}

}  // namespace zdt::gen
