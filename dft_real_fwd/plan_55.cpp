// Length 55: GoodThomasStep 11 x 5, real form.  The classes x[(5 n1 + 11 n2) mod 55]
// (n2 = 0..4) through the real 11-point DirectPrimeDFT with root w11^5 (the
// plain block, outputs relabelled k -> 5k mod 11); the columns k1 = 0..5 through
// the 5-point DirectPrimeDFT with root w5 (column 0 real, the others complex).
// Output k = (5 k1 + 11 k2) mod 55, conjugated above 27.
#include "constant_listings.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 55, "GoodThomasStep 11x5", 338, 472, 14) {
    list11();
    list5();
    negatedAtStore({});
    setHalfSpectrum(realGoodThomas(11, 5, realPrime(), realPrime(), complexPrime())(realInputs(), 1));
}

}  // namespace zdt::gen
