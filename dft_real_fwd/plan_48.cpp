// Length 48: GoodThomasStep 16 x 3, real form.  The classes x[(3 n1 + 16 c) mod 48]
// through the real radix-2 plan of length 16 (ordinary root; the step reads its
// value at k1 as Y_c[3 k1 mod 16]); columns k1 = 0 and 8 through the real 3-point
// DirectPrimeDFT, the others through the complex one, root w3.  Output
// k = (3 k1 + 16 k2) mod 48, conjugated above 24.
#include "constant_listings.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 48, "GoodThomasStep 16x3 (16 real radix-2)", 68, 266, 5) {
    listHalf();
    literal(sinC(1, 16), "0.3826834323650898");
    literal(cosC(1, 16), "0.9238795325112867");
    list3();
    negatedAtStore({1, 3, 4, 6, 7, 10, 11, 13, 14, 16, 17, 18, 20, 23});
    RealTransform row = realRotated([](const RVec& v) { return realRadix2(v); });
    setHalfSpectrum(realGoodThomas(16, 3, row, realPrime(), complexPrime())(realInputs(), 1));
}

}  // namespace zdt::gen
