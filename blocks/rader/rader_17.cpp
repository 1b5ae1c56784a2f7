/*
 * Supplies the two real transforms of length 16 that raderStep needs for 17 points. The forward
 * one splits its input into sums and differences of samples 8 apart, which separate even from odd
 * frequencies; the second one rebuilds the two parts from the spectrum and joins them at the end.
 * Only frequencies 0..8 are held, so values that fall above 8 are kept as conjugates of their
 * mirrors.
 */
#include "rader_17.h"

namespace zdt::gen {

CVec sixteenRealForward(const RVec& r) {
    const Const h = sqrtHalf(), C8 = cosC(1, 16), S8 = sinC(1, 16);
    Real u[8], d[8], a[4], b[4];
    for (int n = 0; n < 8; ++n) {
        u[n] = r[n] + r[n + 8];
        d[n] = r[n] - r[n + 8];
    }
    for (int n = 0; n < 4; ++n) {
        a[n] = u[n] + u[n + 4];
        b[n] = u[n] - u[n + 4];
    }
    CVec R(9);
    Real a02 = a[0] + a[2], a13 = a[1] + a[3];
    R[0] = realC(a02 + a13);
    R[8] = realC(a02 - a13);
    R[4] = {a[0] - a[2], -(a[1] - a[3])};
    Real f1 = b[1] * h, f3 = b[3] * h;
    Real xi = f1 - f3, zeta = f1 + f3;
    R[2] = {b[0] + xi, -(b[2] + zeta)};
    R[6] = {b[0] - xi, b[2] - zeta};
    Cplx W0 = {d[0], -d[4]};
    Real f2 = d[2] * h, f6 = d[6] * h;
    Cplx W2 = {f2 - f6, -(f2 + f6)};
    Cplx W1 = {d[1] * C8 - d[5] * S8, -(d[1] * S8 + d[5] * C8)};
    // cos(3 pi/8) = sin(pi/8), so w16^3 = S8 - i C8 needs no new constants, only the two of W1
    // exchanged.
    Cplx W3 = {d[3] * S8 - d[7] * C8, -(d[3] * C8 + d[7] * S8)};
    Cplx Sp = W0 + W2, Sm = W0 - W2, Tp = W1 + W3, Tm = W1 - W3;
    R[1] = Sp + Tp;
    // Sp + Tp is frequency 1 and Sp - Tp frequency 9, whose mirror is 7; likewise Sm and Tm give 5
    // and 13, the latter stored as 3.
    R[7] = conj(Sp - Tp);
    R[5] = Sm + mulMinusI(Tm);
    R[3] = conj(Sm + mulPlusI(Tm));
    return R;
}

RVec sixteenRealOutput(const CVec& D) {
    const Const h = sqrtHalf(), C8 = cosC(1, 16), S8 = sinC(1, 16);
    Real phi = D[0].re + D[8].re, psi = D[0].re - D[8].re;
    // The term of D[4] turns by a quarter per output: it adds Re, -Im, -Re, +Im at l = 0, 1, 2, 3,
    // which fixes the signs and their places in ev.
    Real php = phi + D[4].re, phm = phi - D[4].re;
    Real psm = psi - D[4].im, psp = psi + D[4].im;
    Real rho = D[2].re + D[6].re, thp = D[2].im - D[6].im;
    Real lam = (D[2].re - D[6].re) * h, kap = (D[2].im + D[6].im) * h;
    Real lm = lam - kap, lp = lam + kap;
    const Real ev[8] = {php + rho, psm + lm, phm - thp, psp - lp, php - rho, psm - lm, phm + thp, psp + lp};
    Cplx S = D[1] + conj(D[7]), Sq = D[1] - conj(D[7]);
    Cplx T = D[5] + conj(D[3]), Tq = D[5] - conj(D[3]);
    Real od[8];
    od[0] = S.re + T.re;
    od[4] = -(S.im + T.im);
    Real l2 = (S.re - T.re) * h, k2 = (S.im - T.im) * h;
    od[2] = l2 - k2;
    od[6] = -(l2 + k2);
    Real G = Sq.re - Tq.im, H = Sq.im + Tq.re;
    Real G2 = Sq.re + Tq.im, H2 = Sq.im - Tq.re;
    od[1] = G * C8 - H * S8;
    od[5] = -(G * S8 + H * C8);
    od[3] = G2 * S8 - H2 * C8;
    od[7] = -(G2 * C8 + H2 * S8);
    RVec y(16);
    for (int l = 0; l < 8; ++l) {
        // Even frequencies repeat after 8 outputs and odd ones change sign, so eight values of
        // each part give all 16 results.
        y[l] = ev[l] + od[l];
        y[l + 8] = ev[l] - od[l];
    }
    return y;
}

CVec raderSeventeen(const CVec& z, int r) {
    return raderStep(z, r, sixteenRealForward, [](const CVec& D, const FoldInfo&) { return sixteenRealOutput(D); });
}

Transform rader17() {
    return [](const CVec& z, int r, Stage) { return raderSeventeen(z, r); };
}

}  // namespace zdt::gen
