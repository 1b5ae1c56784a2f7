// Length 34: GoodThomasStep 2 x 17, the butterflies first.
//   n = (17*n1 + 2*n2) mod 34, k = (17*k1 + 2*k2) mod 34.
//   Seventeen butterflies on (x[2*n2], x[2*n2 + 17]) (indices mod 34); the sums
//   give the even outputs, the differences the odd ones, each through a
//   17-point factor with root w17^2.
// The 17-point factor is a RaderStep (g = 3, r = 2) with the spectrum of the
// root w17^2 (2 is a square mod 17, so E[8] = (sqrt17/16) P[8] and
// F[8] = (sqrt17/16) Q[8]); a[m] = z[3^m mod 17], result l is Z[6^l mod 17]:
//   first inner transform, real radix-2 decimation in frequency of length 16:
//     s[m], d[m] = v[m] +- v[m+8]; the sums through the real 8-point transform
//     (again s'[m], d'[m] = s[m] +- s[m+4], the two sqrt(1/2) products of
//     d'[1] and d'[3]); the differences through R_c = (d[c] - i d[c+4]) w16^c
//     (R_2 by sqrt(1/2), R_1 and R_3 from cos(pi/8), sin(pi/8)) and the
//     4-point combinations of R_0 +- R_2 and R_1 +- R_3;
//   second inner transform, its transpose in decimation in time: the even half
//     from H[0], H[2], H[4], H[6], H[8], the odd half from the pairs
//     H[1] +- H[7], H[3] +- H[5], then y[n], y[n+8] = e[n] +- o[n].
#include "plan.h"
#include "rader_17.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 34, "GT 2x17 (17 = Rader(17), g = 3, root w17^2, inner DFT 16 = real radix-2 DIF, "
                     "second transform its transpose)",
                 216, 596, 19) {
    literal(sqrtHalf(), "0.7071067811865476");
    literal(cosC(1, 16), "0.9238795325112867");  // cos(pi/8)
    literal(sinC(1, 16), "0.3826834323650898");  // sin(pi/8)
    literal(raderInvM(17), "0.0625");            // 1/16
    literal(raderRe2(17, 2, 1), "0.09543059459065593", "0.09543059459065598");
    literal(raderIm2(17, 2, 1), "0.506476062234015", "0.5064760622340151");
    literal(raderIm2(17, 2, 2), "0.3809911760447736");
    literal(raderRe2(17, 2, 2), "0.347088927763506", "0.3470889277635061");
    literal(raderRe2(17, 2, 3), "0.3049677689722511");
    literal(raderIm2(17, 2, 3), "0.4154752217498508", "0.4154752217498507");
    literal(raderRe2(17, 2, 4), "0.31717619283272513", "0.317176192832725");
    literal(raderIm2(17, 2, 4), "0.40623178445333147");
    literal(raderRe2(17, 2, 5), "0.4374199883186445");
    literal(raderIm2(17, 2, 5), "0.27255963351038787", "0.2725596335103878");
    literal(raderRe2(17, 2, 6), "0.5139020806887744");
    literal(raderIm2(17, 2, 6), "0.039110758925753275", "0.03911075892575325");
    literal(raderRe2(17, 2, 7), "0.4116323317536197", "0.4116323317536196");
    literal(raderIm2(17, 2, 7), "0.3101351696520051");
    literal(raderSqrtP(17), "0.2576941016011038", "0.25769410160110373");  // sqrt(17)/16
    setOutputs(goodThomas(inputs(), 2, 17, 1, Stage::First, bf(), rader17()));
}

}  // namespace zdt::gen
