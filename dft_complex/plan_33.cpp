// Length 33: GoodThomasStep 3 x 11, the 3-point transforms first.
//   n = (11*n1 + 3*n2) mod 33, k = (11*k1 + 3*k2) mod 33.
//   Eleven 3-point DirectPrimeDFTs with root w3^2 on (x[3*n2], x[3*n2 + 11],
//   x[3*n2 + 22]) (indices mod 33), then three 11-point factors with root w11^3
//   over n2, one for each k1.
// The 11-point factor is a RaderStep (g = 2, r = 3) with the spectrum of the
// root w11^3 (3 is a square mod 11, so E[5] = (sqrt11/10) Q[5] and
// F[5] = -(sqrt11/10) P[5]); a[m] = z[2^m mod 11], result l is Z[6^l mod 11]:
//   first inner transform, GT 5x2 real input: 5-point transforms with root
//     w5^2 of (u0, u2, u4, u6, u8) and (u5, u7, u9, u1, u3); their inputs are
//     computed values, so every cosine sum starts with the index-0 value;
//     then U[0], U[5] = T0[0] +- T1[0], U[2], conj U[3] = T0[1] +- T1[1],
//     U[4], conj U[1] = T0[2] +- T1[2];
//   second inner transform, its transpose: GT 2x5 real output, the two-point
//     step first (V[0] +- V[5], V[2] +- conj V[3], V[4] +- conj V[1]), then the
//     5-point real-output blocks with root w5^-2, each cosine sum from the
//     index-0 value as written; outputs l2 and 5 - l2 share one cosine sum and
//     one sine sum; result l2 of row l1 is v[(5*l1 + 2*l2) mod 10].
#include "constant_listings.h"
#include "plan.h"
#include "rader_11.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 33, "GT 3x11 (3 = Direct(3), root w3^2; 11 = Rader(11), g = 2, root w11^3, inner DFT 10 = "
                     "GT 5x2 first, GT 2x5 second)",
                 344, 600, 16) {
    list3();
    literal(cosC(2, 5), "0.8090169943749475");                         // |cos(4pi/5)|
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");   // cos(2pi/5)
    literal(sinC(2, 5), "0.5877852522924731");                         // sin(4pi/5)
    literal(sinC(1, 5), "0.9510565162951535");                         // sin(2pi/5)
    literal(raderInvM(11), "0.1");                                     // 1/10
    literal(raderRe2(11, 3, 1), "0.6631646485033864");
    literal(raderIm2(11, 3, 1), "0.014582488655234533", "0.014582488655234482");
    literal(raderRe2(11, 3, 2), "0.6631375114867465", "0.6631375114867466");
    literal(raderIm2(11, 3, 2), "0.015768349918910414", "0.015768349918910372");
    literal(raderRe2(11, 3, 3), "0.16065279913205566");
    literal(raderIm2(11, 3, 3), "0.6435764741901582");
    literal(raderRe2(11, 3, 4), "0.6208226732134614");
    literal(raderIm2(11, 3, 4), "0.23362193480940913");
    literal(raderSqrtP(11), "0.33166247903554");                       // sqrt(11)/10
    setOutputs(goodThomas(inputs(), 3, 11, 1, Stage::First, dp(), rader11()));
}

}  // namespace zdt::gen
