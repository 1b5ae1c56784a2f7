// Length 63: GoodThomasStep 7 x 9, real form.  The nine classes
// x[(9m + 7c) mod 63] through the real 7-point DirectPrimeDFT with root w7^2
// (outputs 0..3), then the 9-point transforms with root w9^7 (CooleyTukeyStep
// 3 x 3: 3-point transforms with root w3, twiddles w9^7, w9^5, w9^5 and w9,
// 3-point transforms across): the real one on the sums, complex ones on the
// outputs 1, 2, 3.  Output (9 k1 + 7 k2) mod 63, conjugated above 31.
#include "constant_listings.h"
#include "real_forward_lengths.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 63, "GoodThomasStep 7x9 (9 = CooleyTukeyStep 3x3, root w9^7)", 302, 488, 14) {
    listPrime(7, {2, 3, 1});
    list3();
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.984807753012208");
    literal(sinC(4, 9), "0.3420201433256687");
    literal(cosC(4, 9), "0.9396926207859084");
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    negatedAtStore({});
    setHalfSpectrum(realGoodThomas(7, 9, realPrime(), realCooleyTukey3x3(), ct(3, 3, complexPrime(), complexPrime()))(realInputs(), 1));
}

}  // namespace zdt::gen
