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
#include <stdexcept>

#include "plan.h"

namespace zdt::gen {

namespace {

// First inner transform of the 13-point factor: the half spectrum U[0..6]
// of a real sequence of 12.
CVec thirteen39First(const RVec& u) {
    Const half = cosC(1, 3), s3 = sinC(1, 3);
    CVec T[3];  // T[m2][k1], k1 = 0, 1, 2
    for (int m2 = 0; m2 < 3; ++m2) {
        Real t[4];
        for (int m1 = 0; m1 < 4; ++m1) t[m1] = u[(3 * m1 + 4 * m2) % 12];
        Real h0 = t[0] + t[2], h1 = t[0] - t[2], h2 = t[1] + t[3], h3 = t[1] - t[3];
        T[m2] = {realC(h0 + h2), Cplx{h1, h3}, realC(h0 - h2)};
    }
    CVec U(7);
    for (int k1 = 0; k1 < 3; ++k1) {
        Cplx q = T[1][k1] + T[2][k1];
        Cplx t = T[0][k1] - q * half;
        Cplx d = (T[1][k1] - T[2][k1]) * s3;
        Cplx y0 = T[0][k1] + q;
        Cplx y1 = t + mulMinusI(d);  // t - i d
        Cplx y2 = t + mulPlusI(d);   // t + i d
        if (k1 == 0) {
            U[0] = y0;
            U[4] = y1;
        } else if (k1 == 2) {
            U[6] = y0;
            U[2] = y2;
        } else {
            U[3] = y0;
            U[5] = conj(y1);
            U[1] = conj(y2);
        }
    }
    return U;
}

// Second inner transform: the 12 reals from V[0], V[6] and the doubled parts
// of V[1..5], the imaginary parts of V[2] and V[4] arriving as sqrt3 Im V[k].
RVec thirteen39Second(const CVec& V, const FoldInfo& folded) {
    if (!folded.im.at(2) || !folded.im.at(4)) throw std::logic_error("length 39 expects the fold at k = 2 and 4");
    Const half = cosC(1, 3), s3 = sinC(1, 3);
    Real W0[3], W2[3];
    Cplx W1[3];
    {
        Real b = V[0].re - V[4].re * half;
        W0[0] = V[0].re + V[4].re;
        W0[1] = b - V[4].im;
        W0[2] = b + V[4].im;
    }
    {
        Real b = V[6].re - V[2].re * half;
        W2[0] = V[6].re + V[2].re;
        W2[1] = b + V[2].im;
        W2[2] = b - V[2].im;
    }
    {
        Cplx z1 = conj(V[5]), z2 = conj(V[1]);
        Cplx q = z1 + z2;
        Cplx t = V[3] - q * half;
        Cplx d = (z1 - z2) * s3;
        W1[0] = V[3] + q;
        W1[1] = t + mulPlusI(d);   // t + i d
        W1[2] = t + mulMinusI(d);  // t - i d
    }
    RVec v(12);
    for (int l2 = 0; l2 < 3; ++l2) {
        Real G = W0[l2] + W2[l2], H = W0[l2] - W2[l2];
        v[(4 * l2) % 12] = G + W1[l2].re;
        v[(6 + 4 * l2) % 12] = G - W1[l2].re;
        v[(3 + 4 * l2) % 12] = H + W1[l2].im;
        v[(9 + 4 * l2) % 12] = H - W1[l2].im;
    }
    return v;
}

CVec thirteen39(const CVec& z, int r, Stage) {
    RaderOptions opt;
    opt.fold = true;
    opt.foldIm = true;
    return raderStep(z, r, thirteen39First, thirteen39Second, opt);
}

}  // namespace

ZDT_COMPLEX_PLAN(39, "GT 3x13 (13 = Rader(13), g = 2, root w13^3; inner DFT 12 = GT 4x3 (4 = CT 2x2), "
                     "second transform GT 3x4, folded at k = 2, 4)",
                 268, 684, 18) {
    literal(cosC(1, 3), "0.5");                     // 1/2
    literal(sinC(1, 3), "0.8660254037844386");      // sin(pi/3)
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
    setOutputs(goodThomas(inputs(), 3, 13, 1, Stage::First, dp(), thirteen39));
}

}  // namespace zdt::gen
