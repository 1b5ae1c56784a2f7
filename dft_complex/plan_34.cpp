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

namespace zdt::gen {

namespace {

// The half spectrum U[0..8] of a real sequence of 16.
CVec sixteenFirst34(const RVec& u) {
    const Const h = sqrtHalf(), C8 = cosC(1, 16), S8 = sinC(1, 16);
    Real s[8], d[8], s2[4], d2[4];
    for (int m = 0; m < 8; ++m) {
        s[m] = u[m] + u[m + 8];
        d[m] = u[m] - u[m + 8];
    }
    for (int m = 0; m < 4; ++m) {
        s2[m] = s[m] + s[m + 4];
        d2[m] = s[m] - s[m + 4];
    }
    CVec U(9);
    Real s02 = s2[0] + s2[2], s13 = s2[1] + s2[3];
    U[0] = realC(s02 + s13);
    U[8] = realC(s02 - s13);
    U[4] = {s2[0] - s2[2], -(s2[1] - s2[3])};
    Real k1 = d2[1] * h, k3 = d2[3] * h;
    Real km = k1 - k3, kp = k1 + k3;
    U[2] = {d2[0] + km, -(d2[2] + kp)};
    U[6] = {d2[0] - km, d2[2] - kp};
    Cplx R0 = {d[0], -d[4]};
    Real mu = d[2] * h, nu = d[6] * h;
    Cplx R2 = {mu - nu, -(mu + nu)};
    Cplx R1 = {d[1] * C8 - d[5] * S8, -(d[1] * S8 + d[5] * C8)};
    Cplx R3 = {d[3] * S8 - d[7] * C8, -(d[3] * C8 + d[7] * S8)};
    Cplx A = R0 + R2, B = R0 - R2, C = R1 + R3, D = R1 - R3;
    U[1] = A + C;
    U[7] = conj(A - C);
    U[5] = B + mulMinusI(D);
    U[3] = conj(B + mulPlusI(D));
    return U;
}

// The 16 reals y[l] = H[0] + (-1)^l H[8] + sum_k Re(H[k] w16^(-l k)) from the
// real H[0], H[8] and the doubled parts of H[1..7].
RVec sixteenSecond34(const CVec& H, const FoldInfo&) {
    const Const h = sqrtHalf(), C8 = cosC(1, 16), S8 = sinC(1, 16);
    Real hp = H[0].re + H[8].re, hm = H[0].re - H[8].re;
    Real t0 = hp + H[4].re, t2 = hp - H[4].re;
    Real t1 = hm - H[4].im, t3 = hm + H[4].im;
    Real sg = H[2].re + H[6].re, tg = H[2].im - H[6].im;
    Real g = (H[2].re - H[6].re) * h, dl = (H[2].im + H[6].im) * h;
    Real gm = g - dl, gp = g + dl;
    const Real e[8] = {t0 + sg, t1 + gm, t2 - tg, t3 - gp, t0 - sg, t1 - gm, t2 + tg, t3 + gp};
    Real S1r = H[1].re + H[7].re, D1r = H[1].re - H[7].re;
    Real S1i = H[1].im + H[7].im, D1i = H[1].im - H[7].im;
    Real S3r = H[3].re + H[5].re, D3r = H[3].re - H[5].re;
    Real S3i = H[3].im + H[5].im, D3i = H[3].im - H[5].im;
    Real o[8];
    o[0] = S1r + S3r;
    o[4] = D3i - D1i;
    Real psi = (S1r - S3r) * h, om = (D1i + D3i) * h;
    o[2] = psi - om;
    o[6] = -(psi + om);
    Real al = D1r + S3i, be = D1r - S3i, ga = S1i + D3r, de = S1i - D3r;
    o[1] = be * C8 - de * S8;
    o[3] = al * S8 - ga * C8;
    o[5] = -(be * S8 + de * C8);
    o[7] = -(al * C8 + ga * S8);
    RVec y(16);
    for (int n = 0; n < 8; ++n) {
        y[n] = e[n] + o[n];
        y[n + 8] = e[n] - o[n];
    }
    return y;
}

CVec seventeen34(const CVec& z, int r, Stage) { return raderStep(z, r, sixteenFirst34, sixteenSecond34); }

}  // namespace

ZDT_COMPLEX_PLAN(34, "GT 2x17 (17 = Rader(17), g = 3, root w17^2, inner DFT 16 = real radix-2 DIF, "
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
    setOutputs(goodThomas(inputs(), 2, 17, 1, Stage::First, bf(), seventeen34));
}

}  // namespace zdt::gen
