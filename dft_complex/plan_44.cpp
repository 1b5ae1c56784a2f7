// Length 44: GoodThomasStep 11 x 4, the 11-point factors first.
//   n = (4*n1 + 11*n2) mod 44 on input, k = (4*k1 + 11*k2) mod 44 on output.
//   Stage 1: four 11-point factors with the root w11^4, each a RaderStep
//     (p = 11, g = 2, r = 4) in the arrangement of the length-11 kernel:
//     a[m] = z[2^m mod 11]; first inner transform GT 5x2 real input, the
//     5-point rows with root w5^2 on (u0, u2, u4, u6, u8) and (u5, u7, u9, u1,
//     u3) (source samples: the cosine sums with a positive first coefficient
//     take t0 last, T[0] = (s1 + s2) + t0), then the two-point combination;
//     products by the spectrum of w11^4 (E[5] = (sqrt11/10) Q[5],
//     F[5] = -(sqrt11/10) P[5]); second inner transform its transpose, GT 2x5
//     from the spectrum side, the two-point step first, then the real-output
//     5-point blocks with root w5^-2, each sum as written; result l goes to
//     Y[2^-l mod 11].
//   Stage 2: eleven 4-point factors, CT 2x2 with the root w4^3 = +i
//     (butterflies on the classes n2 and n2 + 2 first).
#include "plan.h"
#include "rader_11.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 44, "GT 11x4 (11 = Rader(11), g = 2, root w11^4, inner DFT 10 as in length 11; "
                     "4 = CT 2x2, root w4^3)",
                 400, 800, 14) {
    literal(cosC(1, 10), "0.80901699437494745");                       // cos(pi/5)
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");  // cos(2pi/5)
    literal(sinC(1, 10), "0.58778525229247314");                       // sin(pi/5)
    literal(sinC(1, 5), "0.95105651629515353");                        // sin(2pi/5)
    literal(raderInvM(11), "0.10000000000000001");                     // 1/10
    literal(raderIm2(11, 4, 1), "0.37800091908964761");
    literal(raderRe2(11, 4, 1), "0.54508284248119732", "0.5450828424811972");
    literal(raderRe2(11, 4, 2), "0.18992416871531467", "0.18992416871531476");
    literal(raderIm2(11, 4, 2), "0.63555393959741668", "0.6355539395974166");
    literal(raderIm2(11, 4, 3), "0.046086176229070713", "0.0460861762290707");
    literal(raderRe2(11, 4, 3), "0.66172204463851969");
    literal(raderIm2(11, 4, 4), "0.55391452712323008");
    literal(raderRe2(11, 4, 4), "0.36493656522997042", "0.3649365652299705");
    literal(raderSqrtP(11), "0.33166247903554003");                    // sqrt(11)/10
    setOutputs(goodThomas(inputs(), 11, 4, 1, Stage::First, rader11(), ct(2, 2, bf(), bf())));
}

}  // namespace zdt::gen
