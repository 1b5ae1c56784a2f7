// Length 39: GoodThomasStep 3x13, the 3-point transforms first.
//   n = (13*n1 + 3*n2) mod 39 on input, k = (13*k1 + 3*k2) mod 39 on output.
//   Stage 1: thirteen 3-point transforms (root w3) on the samples 13 apart.
//   Stage 2: three 13-point transforms with root w13^3, each a RaderStep
//   (g = 2, r = 3; a[m] = y[2^m mod 13], result l goes to Y[2^-l mod 13]),
//   with the spectrum of the root w13^3 (E[6] = (sqrt13/12) P[6], 3 being a
//   square mod 13):
//     first inner transform, GT 4x3 real input: rows (v0, v3, v6, v9),
//       (v4, v7, v10, v1), (v8, v11, v2, v5) through the 4-point transform
//       with root +i (h0 = t0 + t2, h1 = t0 - t2, h2 = t1 + t3, h3 = t1 - t3;
//       T[0] = h0 + h2, T[2] = h0 - h2, T[1] = h1 + i h3), then the 3-point
//       transforms with root w3 of the columns k1 = 0, 1, 2 (q = T1 + T2,
//       t = T0 - q/2, d = sin(pi/3) (T1 - T2); T0 + q, t - i d, t + i d):
//       U[0], U[4] | U[3], conj U[5], conj U[1] | U[6], U[2];
//     products folded at k = 2 and 4: the imaginary parts of E[k], F[k] are
//       formed with sqrt3|Im B[k]| and sqrt3|Re B[k]|, already times sin(pi/3);
//     second inner transform, real output, the 3-point step first on the
//       classes (V[0], V[4], conj V[4]), (V[3], conj V[5], conj V[1]) (root
//       w3^-1), (V[6], conj V[2], V[2]); then for l2 = 0, 1, 2 the real-output
//       4-point transform with root -i: G = W0 + W2, H = W0 - W2,
//       v[4 l2] = G + Re W1, v[4 l2 + 6] = G - Re W1, v[4 l2 + 3] = H + Im W1,
//       v[4 l2 + 9] = H - Im W1.
#include "constant_listings.h"
#include "plan.h"
#include "rader_13.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 39, "GT 3x13 (13 = Rader(13), g = 2, root w13^3; inner DFT 12 = GT 4x3 (4 = CT 2x2), "
                     "second transform GT 3x4, folded at k = 2, 4)",
                 268, 684, 18) {
    list3();
    literal(raderInvM(13), "0.08333333333333333");  // 1/12
    literal(raderIm2(13, 3, 1), "0.28694259545128514", "0.2869425954512851");
    literal(raderRe2(13, 3, 1), "0.5279915321544382");
    literal(raderRe2(13, 3, 2), "0.5242266395265821");
    literal(raderIm2(13, 3, 2), "0.29376443202296976");
    literal(raderRe2(13, 3, 3), "0.5751407294740031", "0.5751407294740032");
    literal(raderIm2(13, 3, 3), "0.1741386011521359", "0.17413860115213586");
    literal(raderRe2(13, 3, 4), "0.42763404682657274", "0.4276340468265728");
    literal(raderIm2(13, 3, 4), "0.42218506973345193", "0.4221850697334519");
    literal(raderRe2(13, 3, 5), "0.28014839573478495", "0.280148395734785");
    literal(raderIm2(13, 3, 5), "0.5316276774946329", "0.5316276774946328");
    literal(raderSqrtP(13), "0.3004626062886657", "0.3004626062886658");  // sqrt(13)/12
    literal(raderIm3(13, 3, 4), "0.3656229954876741", "0.365622995487674");
    literal(raderRe3(13, 3, 4), "0.3703419480749562", "0.37034194807495624");
    literal(raderIm3(13, 3, 2), "0.25440746086019866");
    literal(raderRe3(13, 3, 2), "0.4539935871705676");
    setOutputs(goodThomas(inputs(), 3, 13, 1, Stage::First, dp(), rader13()));
}

}  // namespace zdt::gen
