// Length 55: GoodThomasStep 11 x 5, the 11-point transforms first.
//   n = (5*n1 + 11*n2) mod 55, k = (5*k1 + 11*k2) mod 55.
//   Five 11-point transforms with root w11^5 on x[(5 n1 + 11 n2) mod 55], each a
//   RaderStep (p = 11, g = 2, r = 5) in the arrangement of the length-11 kernel:
//   first inner transforms GT 5x2 in real-input form (5-point rows with root
//   w5^2 on (u0, u2, u4, u6, u8) and (u5, u7, u9, u1, u3), then the two-point
//   combination), products by the spectrum of w11^5 (E[5] = (sqrt11/10) Q[5],
//   F[5] = -(sqrt11/10) P[5]), second inner transforms the transpose GT 2x5
//   (the two-point step first, then real-output 5-point rows with root w5^-2);
//   result l is Y[6^l mod 11].
//   Eleven 5-point transforms with root w5^11 = w5 on computed values: the
//   cosine sums start from b[0], the sine sums from their first positive term.
#include "plan.h"
#include "rader_11.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 55, "GT 11x5 (11 = Rader(11), g = 2, root w11^5, inner DFT 10 = GT 5x2 real input, "
                     "second transform its transpose GT 2x5; 5 = Direct(5))",
                 676, 1132, 14) {
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.80901699437494745");
    literal(sinC(1, 5), "0.95105651629515353");
    literal(sinC(2, 5), "0.58778525229247314");
    literal(raderInvM(11), "0.10000000000000001");
    literal(raderSqrtP(11), "0.33166247903554003");
    literal(raderRe2(11, 5, 1), "0.52794009893465899");
    literal(raderIm2(11, 5, 1), "0.40159588137437680");
    literal(raderRe2(11, 5, 2), "0.21991735259851850");
    literal(raderIm2(11, 5, 2), "0.62580856340102842");
    literal(raderRe2(11, 5, 3), "0.56243315438709973");
    literal(raderIm2(11, 5, 3), "0.35166595918026655");
    literal(raderRe2(11, 5, 4), "0.63957562101597898");
    literal(raderIm2(11, 5, 4), "0.17590629608409389");
    setOutputs(goodThomas(inputs(), 11, 5, 1, Stage::First, rader11(), dp()));
}

}  // namespace zdt::gen
