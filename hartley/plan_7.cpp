// Hartley length 7: the real 7-point transform in symmetric form, every sum
// chained in pair order 1, 2, 3, then the combine.
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 7, "DirectPrimeDFT (p = 7), sums in pair order 1, 2, 3, then HartleyCombine", 18, 30, 6) {
    Const c1 = cosC(1, 7), c2 = cosC(2, 7), c3 = cosC(3, 7);
    Const s1 = sinC(1, 7), s2 = sinC(2, 7), s3 = sinC(3, 7);
    literal(c1, "0.6234898018587335");
    literal(c2, "0.2225209339563144");
    literal(c3, "0.9009688679024191");
    literal(s1, "0.7818314824680298");
    literal(s2, "0.9749279121818236");
    literal(s3, "0.4338837391175581");
    RVec x = hartleyInputs();
    Real a1 = x[1] + x[6], b1 = x[1] - x[6];
    Real a2 = x[2] + x[5], b2 = x[2] - x[5];
    Real a3 = x[3] + x[4], b3 = x[3] - x[4];
    Real h0 = chain({a1, a2, a3, x[0]});
    // The constants hold magnitudes, so negative cosines show as minus signs. Pair n of output k
    // takes the angle nk mod 7, folded to 1..3: in C2, n = 2 gives 4, folds to 3, hence -(a2 *
    // c3).
    Real C1 = chain({a1 * c1, -(a2 * c2), -(a3 * c3), x[0]});
    Real C2 = chain({x[0], -(a1 * c2), -(a2 * c3), a3 * c1});
    Real C3 = chain({x[0], -(a1 * c3), a2 * c1, -(a3 * c2)});
    Real S1 = chain({b1 * s1, b2 * s2, b3 * s3});
    // Folding an angle above 3 negates its sine: n = 3 gives 6, hence -(b3 * s1).
    Real S2 = chain({b1 * s2, -(b2 * s3), -(b3 * s1)});
    Real S3 = chain({b1 * s3, -(b2 * s1), b3 * s2});
    // Sine is odd in k, so H[7-k] is Ck - Sk.
    setHartleyOutputs({h0, C1 + S1, C2 + S2, C3 + S3, C3 - S3, C2 - S2, C1 - S1});
}

}  // namespace zdt::gen
