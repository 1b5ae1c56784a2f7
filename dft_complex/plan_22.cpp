// Length 22: GoodThomasStep 2 x 11, the butterflies first.
//   n = (11*n1 + 2*n2) mod 22, k = (11*k1 + 2*k2) mod 22.
//   Eleven butterflies on (x[2*n2], x[2*n2 + 11]); the sums give the even
//   outputs, the differences the odd ones, each through an 11-point factor
//   with root w11^2.
// The 11-point factor is a RaderStep (g = 2, r = 2) in the arrangement of the
// length-11 kernel, with the spectrum of the root w11^2 (E[5] = -(sqrt11/10) Q[5],
// F[5] = (sqrt11/10) P[5], since 2 is no square mod 11):
//   first inner transform, GT 5x2 real input: 5-point transforms with root
//     w5^2 of (u0, u2, u4, u6, u8) and (u5, u7, u9, u1, u3); their inputs are
//     computed values, so every cosine sum starts with t0:
//       T[0] = (t0 + s1) + s2, Re T[1] = (t0 - c2*s1) + c1*s2,
//       Re T[2] = (t0 + c1*s1) - c2*s2, Im T[1] = S1*e2 - S2*e1, Im T[2] = S1*e1 + S2*e2
//     (c1 = cos(2pi/5), c2 = cos(pi/5), S1 = sin(2pi/5), S2 = sin(pi/5));
//     then U[0], U[5] = T0[0] +- T1[0], U[2], conj U[3] = T0[1] +- T1[1],
//     U[4], conj U[1] = T0[2] +- T1[2];
//   second inner transform, its transpose: GT 2x5 real output, the two-point
//     step first (V[0] +- V[5], V[2] +- conj V[3], V[4] +- conj V[1]), then the
//     5-point real-output blocks with root w5^-2, each sum as written:
//       y0 = (z + r1) + r2, C1 = (z - c2*r1) + c1*r2, S1 = S2*i1 - S1*i2,
//       C2 = (z + c1*r1) - c2*r2, S2 = -(S1*i1 + S2*i2); y1, y4 = C1 -+ S1,
//       y2, y3 = C2 -+ S2; result l2 of row l1 is v[(5*l1 + 2*l2) mod 10].
#include "plan.h"
#include "rader_11.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 22, "GT 2x11 (11 = Rader(11) with r = 2, inner DFT 10 as in length 11)", 200, 356, 14) {
    literal(cosC(1, 10), "0.8090169943749475");                          // cos(pi/5)
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");     // cos(2pi/5)
    literal(sinC(1, 10), "0.5877852522924731");                          // sin(pi/5)
    literal(sinC(1, 5), "0.9510565162951535");                           // sin(2pi/5)
    literal(raderInvM(11), "0.1");                                       // 1/10
    literal(raderIm2(11, 2, 1), "0.6262008235209833", "0.6262008235209835");
    literal(raderRe2(11, 2, 1), "0.2187979173155959", "0.21879791731559584");
    literal(raderIm2(11, 2, 2), "0.3770255864361907", "0.3770255864361908");
    literal(raderRe2(11, 2, 2), "0.5457579199356125");
    literal(raderRe2(11, 2, 3), "0.24831391555962468", "0.2483139155596247");
    literal(raderIm2(11, 2, 3), "0.6150936508690751", "0.6150936508690752");
    literal(raderRe2(11, 2, 4), "0.030342906933726127", "0.03034290693372615");
    literal(raderIm2(11, 2, 4), "0.6626305969383026");
    literal(raderSqrtP(11), "0.33166247903554");                         // sqrt(11)/10
    setOutputs(goodThomas(inputs(), 2, 11, 1, Stage::First, bf(), rader11()));
}

}  // namespace zdt::gen
