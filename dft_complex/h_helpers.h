// Arrangements shared by the plans of lengths 49, 51, 52, 53 and 55.
#pragma once

#include <stdexcept>
#include <vector>

#include "blocks.h"
#include "graph.h"

namespace zdt::gen::h {

// ---------------------------------------------------------------------------
// The forward 7-point transform (root w7) with every sum associated as
// listed, whatever sign its operands are held with:
//   pair sums a_j = z_j + z_(7-j), differences d_j = z_j - z_(7-j), j = 1, 2, 3;
//   Z[k] = t_k - i u_k, Z[7 - k] = t_k + i u_k.
// `First` is the arrangement of the length-7 kernel on source samples:
//   Z0 = ((a1 + a2) + a3) + z0, t1 = ((c1 a1 - c2 a2) - c3 a3) + z0;
// `Later` starts both from z0: Z0 = ((z0 + a1) + a2) + a3,
//   t1 = ((z0 + c1 a1) - c2 a2) - c3 a3;
// in both t2 = ((z0 - c2 a1) - c3 a2) + c1 a3, t3 = ((z0 - c3 a1) + c1 a2) - c2 a3,
//   u1 = (s1 d1 + s2 d2) + s3 d3, u2 = (s2 d1 - s3 d2) - s1 d3,
//   Im u3 = (s3 d1 - s1 d2) + s2 d3, Re u3 = (s3 d1 + s2 d3) - s1 d2;
// `LaterRegrouped` is `Later` with Re u1 = (s1 d1 + s3 d3) + s2 d2 and
//   Re u3 = (s3 d1 - s1 d2) + s2 d3.
enum class Seven { First, Later, LaterRegrouped };

inline CVec sevenPoint(const CVec& z, Seven form) {
    if (z.size() != 7) throw std::logic_error("7-point transform of the wrong length");
    const Const c1 = cosC(1, 7), c2 = cosC(2, 7), c3 = cosC(3, 7);
    const Const s1 = sinC(1, 7), s2 = sinC(2, 7), s3 = sinC(3, 7);
    Cplx a[4], d[4];
    for (int j = 1; j <= 3; ++j) {
        a[j] = z[j] + z[7 - j];
        d[j] = z[j] - z[7 - j];
    }
    auto part = [](Cplx v, bool im) { return im ? v.im : v.re; };
    CVec Z(7);
    Real z0r[2], t[4][2], u[4][2];
    for (int im = 0; im < 2; ++im) {
        Real z0 = part(z[0], im);
        Real A1 = part(a[1], im), A2 = part(a[2], im), A3 = part(a[3], im);
        Real D1 = part(d[1], im), D2 = part(d[2], im), D3 = part(d[3], im);
        if (form == Seven::First) {
            z0r[im] = sumInOrder({A1, A2, A3, z0});
            t[1][im] = sumInOrder({A1 * c1, -(A2 * c2), -(A3 * c3), z0});
        } else {
            z0r[im] = sumInOrder({z0, A1, A2, A3});
            t[1][im] = sumInOrder({z0, A1 * c1, -(A2 * c2), -(A3 * c3)});
        }
        t[2][im] = sumInOrder({z0, -(A1 * c2), -(A2 * c3), A3 * c1});
        t[3][im] = sumInOrder({z0, -(A1 * c3), A2 * c1, -(A3 * c2)});
        const bool regroup = form == Seven::LaterRegrouped && im == 0;
        u[1][im] = regroup ? sumInOrder({D1 * s1, D3 * s3, D2 * s2}) : sumInOrder({D1 * s1, D2 * s2, D3 * s3});
        u[2][im] = sumInOrder({D1 * s2, -(D2 * s3), -(D3 * s1)});
        if (im == 1 || regroup)
            u[3][im] = sumInOrder({D1 * s3, -(D2 * s1), D3 * s2});
        else
            u[3][im] = sumInOrder({D1 * s3, D3 * s2, -(D2 * s1)});
    }
    Z[0] = {z0r[0], z0r[1]};
    for (int k = 1; k <= 3; ++k) {
        // t - i u: (Re t + Im u, Im t - Re u); t + i u: (Re t - Im u, Im t + Re u).
        Z[k] = {t[k][0] + u[k][1], t[k][1] - u[k][0]};
        Z[7 - k] = {t[k][0] - u[k][1], t[k][1] + u[k][0]};
    }
    return Z;
}

}  // namespace zdt::gen::h

namespace zdt::gen::h {

// ---------------------------------------------------------------------------
// Length-16 real arrangements (radix-2 decimation in frequency) of the
// 17-point Rader step.
//
// Real-input transform: from r[0..15] the half spectrum R[0..8].
//   u[n] = r[n] + r[n+8], d[n] = r[n] - r[n+8];
//   even outputs from u: alpha = u[n] + u[n+4], beta = u[n] - u[n+4];
//     R[0], R[8] = (alpha0 + alpha2) +- (alpha1 + alpha3),
//     R[4] = (alpha0 - alpha2) - i (alpha1 - alpha3),
//     xi, zeta = sqrt(1/2) beta1 -+ sqrt(1/2) beta3,
//     R[2] = (beta0 + xi) - i (beta2 + zeta), R[6] = (beta0 - xi) + i (beta2 - zeta);
//   odd outputs from W_j = (d[j] - i d[j+4]) w16^j, j = 0..3:
//     R[1] = (W0 + W2) + (W1 + W3), R[7] = conj((W0 + W2) - (W1 + W3)),
//     R[5] = (W0 - W2) - i (W1 - W3), R[3] = conj((W0 - W2) + i (W1 - W3)).
inline CVec sixteenRealForward(const RVec& r) {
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
    Cplx W3 = {d[3] * S8 - d[7] * C8, -(d[3] * C8 + d[7] * S8)};
    Cplx Sp = W0 + W2, Sm = W0 - W2, Tp = W1 + W3, Tm = W1 - W3;
    R[1] = Sp + Tp;
    R[7] = conj(Sp - Tp);
    R[5] = Sm + mulMinusI(Tm);
    R[3] = conj(Sm + mulPlusI(Tm));
    return R;
}

// Real-output inverse: from Y0 = D[0].re, Y8 = D[8].re and the doubled
// D[1..7], y[l] = Y0 + (-1)^l Y8 + sum_k Re(D[k] w16^(-k l)).
//   even part h[0..7]: phi, psi = Y0 +- Y8; phi+-, psi+- = phi +- Re D4, psi +- Im D4;
//     rho, theta = Re D2 +- Re D6, rho', theta' = Im D2 +- Im D6;
//     lambda = sqrt(1/2) theta, kappa = sqrt(1/2) rho';
//     h = phi+ + rho, psi- + (lambda - kappa), phi- - theta', psi+ - (lambda + kappa),
//         phi+ - rho, psi- - (lambda - kappa), phi- + theta', psi+ + (lambda + kappa);
//   odd part o[0..7] from S, S' = D1 +- conj D7, T, T' = D5 +- conj D3:
//     o0 = Re S + Re T, o4 = -(Im S + Im T), lambda', kappa' = sqrt(1/2) (Re S - Re T),
//     sqrt(1/2) (Im S - Im T), o2 = lambda' - kappa', o6 = -(lambda' + kappa');
//     G, H = Re S' - Im T', Im S' + Re T'; G', H' = Re S' + Im T', Im S' - Re T';
//     o1 = c G - s H, o5 = -(s G + c H), o3 = s G' - c H', o7 = -(c G' + s H')
//     (c = cos(pi/8), s = sin(pi/8));
//   y[l] = h[l] + o[l], y[l + 8] = h[l] - o[l].
inline RVec sixteenRealInverse(const CVec& D) {
    const Const h = sqrtHalf(), C8 = cosC(1, 16), S8 = sinC(1, 16);
    Real phi = D[0].re + D[8].re, psi = D[0].re - D[8].re;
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
        y[l] = ev[l] + od[l];
        y[l + 8] = ev[l] - od[l];
    }
    return y;
}

}  // namespace zdt::gen::h

namespace zdt::gen::h {

// ---------------------------------------------------------------------------
// Length-10 real arrangements of the 11-point Rader step (GT 5 x 2, the
// 5-point rows first; the second transform its transpose).  c1 = cos(2pi/5),
// c2 = |cos(4pi/5)|, s1 = sin(2pi/5), s2 = sin(4pi/5).
//
// Real-input: rows h = (r0, r2, r4, r6, r8), h' = (r5, r7, r9, r1, r3) through
// the real 5-point transform with root w5^2:
//   Z0 = (s1' + s2') + h0, Re Z1 = (h0 - c2 s1') + c1 s2', Im Z1 = s1 d2' - s2 d1',
//   Re Z2 = (c1 s1' - c2 s2') + h0, Im Z2 = s1 d1' + s2 d2'
// (s1', s2', d1', d2' the pair sums and differences h1 +- h4, h2 +- h3); then
// V0, V5 = Z0 +- Z'0, V2 = Z1 + Z'1, V3 = conj(Z1 - Z'1), V4 = Z2 + Z'2,
// V1 = conj(Z2 - Z'2).
inline CVec tenRealForward(const RVec& u) {
    const Const c1 = cosC(1, 5), c2 = cosC(2, 5), s1 = sinC(1, 5), s2 = sinC(2, 5);
    struct Row {
        Real z0;
        Cplx z1, z2;
    };
    auto row = [&](Real t0, Real t1, Real t2, Real t3, Real t4) {
        Real a1 = t1 + t4, a2 = t2 + t3, e1 = t1 - t4, e2 = t2 - t3;
        Row r;
        r.z0 = (a1 + a2) + t0;
        r.z1 = {(t0 - a1 * c2) + a2 * c1, e2 * s1 - e1 * s2};
        r.z2 = {(a1 * c1 - a2 * c2) + t0, e1 * s1 + e2 * s2};
        return r;
    };
    Row a = row(u[0], u[2], u[4], u[6], u[8]);
    Row b = row(u[5], u[7], u[9], u[1], u[3]);
    CVec V(6);
    V[0] = realC(a.z0 + b.z0);
    V[5] = realC(a.z0 - b.z0);
    V[2] = a.z1 + b.z1;
    V[3] = conj(a.z1 - b.z1);
    V[4] = a.z2 + b.z2;
    V[1] = conj(a.z2 - b.z2);
    return V;
}

// Real-output: g, g' = E0 +- E5, G1, G1' = E2 +- conj E3, G2, G2' = E4 +- conj E1;
// for each row the real-output 5-point transform with root w5^-2:
//   out0 = (g + R1) + R2, t1 = (g - c2 R1) + c1 R2, u1 = s2 I1 - s1 I2,
//   t2 = (g + c1 R1) - c2 R2, u2 = s1 I1 + s2 I2;
//   out = (out0, t1 - u1, t2 + u2, t2 - u2, t1 + u1);
// row 0 gives e[2j], row 1 gives e[(2j + 5) mod 10].
inline RVec tenRealInverse(const CVec& V) {
    const Const c1 = cosC(1, 5), c2 = cosC(2, 5), s1 = sinC(1, 5), s2 = sinC(2, 5);
    RVec v(10);
    for (int l1 = 0; l1 < 2; ++l1) {
        const bool plus = l1 == 0;
        Real g = plus ? V[0].re + V[5].re : V[0].re - V[5].re;
        Cplx G1 = plus ? V[2] + conj(V[3]) : V[2] - conj(V[3]);
        Cplx G2 = plus ? V[4] + conj(V[1]) : V[4] - conj(V[1]);
        Real o0 = (g + G1.re) + G2.re;
        Real t1 = (g - G1.re * c2) + G2.re * c1, u1 = G1.im * s2 - G2.im * s1;
        Real t2 = (g + G1.re * c1) - G2.re * c2, u2 = G1.im * s1 + G2.im * s2;
        const Real o[5] = {o0, t1 - u1, t2 + u2, t2 - u2, t1 + u1};
        for (int l2 = 0; l2 < 5; ++l2) v[(5 * l1 + 2 * l2) % 10] = o[l2];
    }
    return v;
}

}  // namespace zdt::gen::h

namespace zdt::gen::h {

// ---------------------------------------------------------------------------
// Length-12 real arrangements of the 13-point Rader step.
//
// Real-input, GT 4x3 with the 4-point transforms first (maps n = (3 n1 + 4 n2)
// mod 12, k = (3 k1 + 4 k2) mod 12): rows (b0, b3, b6, b9), (b4, b7, b10, b1),
// (b8, b11, b2, b5) through the real 4-point transform with root w4^3 = +i
// (h0, h1 = t0 +- t2, h2, h3 = t1 +- t3; T[0], T[2] = h0 +- h2, T[1] = h1 + i h3),
// then the 3-point transforms with root w3 of the columns (q = T1 + T2,
// t = T0 - q/2, d = sin(pi/3) (T1 - T2); T0 + q, t - i d, t + i d):
// D[0], D[4] | D[3], conj D[5], conj D[1] | D[6], conj D[2].
inline CVec twelveRealForward(const RVec& u) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    CVec T[3];  // T[m2][k1], k1 = 0, 1, 2
    for (int m2 = 0; m2 < 3; ++m2) {
        Real t[4];
        for (int m1 = 0; m1 < 4; ++m1) t[m1] = u[(3 * m1 + 4 * m2) % 12];
        Real h0 = t[0] + t[2], h1 = t[0] - t[2], h2 = t[1] + t[3], h3 = t[1] - t[3];
        T[m2] = {realC(h0 + h2), Cplx{h1, h3}, realC(h0 - h2)};
    }
    CVec D(7);
    for (int k1 = 0; k1 < 3; ++k1) {
        Cplx q = T[1][k1] + T[2][k1];
        Cplx t = T[0][k1] - q * half;
        Cplx d = (T[1][k1] - T[2][k1]) * s3;
        Cplx y0 = T[0][k1] + q;
        Cplx y1 = t + mulMinusI(d);  // t - i d
        Cplx y2 = t + mulPlusI(d);   // t + i d
        if (k1 == 0) {
            D[0] = y0;
            D[4] = y1;
        } else if (k1 == 2) {
            D[6] = y0;
            D[2] = y2;
        } else {
            D[3] = y0;
            D[5] = conj(y1);
            D[1] = conj(y2);
        }
    }
    return D;
}

// Real-output, GT 3x4 from the spectrum side with the 3-point stage first
// (root w3^-1) on the columns (E0, E4, conj E4), (E6, conj E2, E2) (both with
// real results; the imaginary parts of E2 and E4 arrive multiplied by
// sin(pi/3)) and (E3, conj E5, conj E1) (q = z1 + z2, t = E3 - q/2,
// d = sin(pi/3) (z1 - z2); E3 + q, t + i d, t - i d); then for l2 = 0, 1, 2 the
// real-output 4-point transform with root -i: G, H = W0 +- W2, e[4 l2],
// e[4 l2 + 6] = G +- Re W1, e[4 l2 + 3], e[4 l2 + 9] = H +- Im W1 (indices mod 12).
inline RVec twelveRealInverseFolded(const CVec& V, const FoldInfo& folded) {
    if (!folded.im.at(2) || !folded.im.at(4)) throw std::logic_error("expects the fold at k = 2 and 4");
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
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

}  // namespace zdt::gen::h

namespace zdt::gen::h {

// ---------------------------------------------------------------------------
// The length-52 inner transforms of the 53-point Rader step: GT 13 x 4 with
// the 13-point transforms first, every 13-point transform a RaderStep
// (g = 2) of its own.  Small blocks first.

// 3-point transform with root w3^eps of real x0, x1, x2: s = x1 + x2,
// T0 = x0 + s, t = x0 - s/2, u = sin(pi/3) (x1 - x2), T1 = t - eps i u.
struct ThreeReal {
    Real t0;
    Cplx t1;
};
inline ThreeReal threeReal(Real x0, Real x1, Real x2, int eps) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    Real s = x1 + x2;
    Real t = x0 - s * half, u = (x1 - x2) * s3;
    return {x0 + s, Cplx{t, eps > 0 ? -u : u}};
}
// The same on complex values: T0, T1 = t - eps i u, T2 = t + eps i u.
inline CVec threeComplex(Cplx x0, Cplx x1, Cplx x2, int eps) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    Cplx s = x1 + x2;
    Cplx t = x0 - s * half, u = (x1 - x2) * s3;
    Cplx iu = eps > 0 ? mulMinusI(u) : mulPlusI(u);  // -eps i u
    return {x0 + s, t + iu, t - iu};
}
// Real-output 3-point inverse of a real x0 and a doubled h (root w3^eps):
// T0 = x0 + Re h, t = x0 - Re h / 2, T1, T2 = t +- eps sin(pi/3) Im h; `im3`
// is sin(pi/3) Im h when it arrives ready-made, else zero.
inline RVec threeRealOutput(Real x0, Cplx h, int eps, Real im3 = zeroR()) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    Real t = x0 - h.re * half;
    Real v = im3.zero() ? h.im * s3 : im3;
    if (eps < 0) v = -v;
    return {x0 + h.re, t + v, t - v};
}
// 4-point transform with root w4^eps (butterflies on (x0, x2), (x1, x3)):
// T0, T2 = p +- r, T1 = q - eps i d, T3 = q + eps i d.
inline CVec fourPoint(Cplx x0, Cplx x1, Cplx x2, Cplx x3, int eps) {
    Cplx p = x0 + x2, q = x0 - x2, r = x1 + x3, d = x1 - x3;
    Cplx id = eps > 0 ? mulMinusI(d) : mulPlusI(d);  // -eps i d
    return {p + r, q + id, p - r, q - id};
}

// 12-point real transform with the 3-point transforms first (GT 3 x 4):
// 3-point transforms (root w3) of (b0, b4, b8), (b3, b7, b11), (b6, b10, b2),
// (b9, b1, b5), then the 4-point transforms (root w4^-1) of their outputs 0
// (D0, D3, D6) and 1 (D4, conj D5, conj D2, D1).
inline CVec twelveRealThreeFirst(const RVec& b) {
    ThreeReal T[4];
    for (int i1 = 0; i1 < 4; ++i1) T[i1] = threeReal(b[3 * i1], b[(3 * i1 + 4) % 12], b[(3 * i1 + 8) % 12], 1);
    CVec D(7);
    CVec A = fourPoint(realC(T[0].t0), realC(T[1].t0), realC(T[2].t0), realC(T[3].t0), -1);
    D[0] = A[0];
    D[3] = A[1];
    D[6] = A[2];
    CVec B = fourPoint(T[0].t1, T[1].t1, T[2].t1, T[3].t1, -1);
    D[4] = B[0];
    D[5] = conj(B[1]);
    D[2] = conj(B[2]);
    D[1] = B[3];
    return D;
}

// Doubled product 2 B[k] z of a spectrum value B of p for the root r, from
// the four products of the parts of z with 2|Re B|, 2|Im B| (with sqrt3|Re B|,
// sqrt3|Im B| for the imaginary part where `foldIm`).
inline Cplx doubledProduct(Cplx z, int p, int r, int k, bool foldIm) {
    auto B = raderSpectrum(p, r);
    const int sig = B[k].re < 0 ? -1 : 1, tau = B[k].im < 0 ? -1 : 1;
    Const c = raderRe2(p, r, k), d = raderIm2(p, r, k);
    Const ci = foldIm ? raderRe3(p, r, k) : c, di = foldIm ? raderIm3(p, r, k) : d;
    return {sumFromFirstPositive({scaled(z.re, c, sig), scaled(z.im, d, -tau)}),
            sumFromFirstPositive({scaled(z.re, di, tau), scaled(z.im, ci, sig)})};
}

// R1: the 13-point real-input transform with root w13^4 (first inner
// transform): U[j] = sum_n u[n] w13^(4 n j), j = 0..6.
inline CVec thirteenRealInput(const RVec& u) {
    const int p = 13, r = 4;
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    RVec b(12);
    for (int i = 0; i < 12; ++i) b[i] = u[powMod(2, i, p)];
    CVec D = twelveRealThreeFirst(b);
    CVec U(7);
    U[0] = realC(u[0] + D[0].re);
    Real e0 = u[0] - D[0].re * raderInvM(p);
    Real e6 = D[6].re * raderSqrtP(p);  // B13[6] = +sqrt13/12
    CVec G(6);
    for (int k = 1; k <= 5; ++k) G[k] = doubledProduct(D[k], p, r, k, false);
    // z_e: real inverse of length 6 of (e0, G2, G4, e6), butterflies first.
    RVec ze(6);
    {
        Real ep = e0 + e6, em = e0 - e6;
        Cplx gp = G[4] + conj(G[2]), gm = G[4] - conj(G[2]);
        RVec a = threeRealOutput(ep, gp, 1), c = threeRealOutput(em, gm, 1);
        ze[0] = a[0];
        ze[2] = a[1];
        ze[4] = a[2];
        ze[3] = c[0];
        ze[5] = c[1];
        ze[1] = c[2];
    }
    // z_o: odd-frequency inverse of length 6 of F_k = -i G_k = f_k + i h_k.
    RVec zo(6);
    {
        const Const q34 = foldedC(s3, s3), r34 = foldedC(half, s3);  // 3/4, sqrt3/4
        Real f1 = G[1].im, f3 = G[3].im, f5 = G[5].im;
        Real h1 = -G[1].re, h3 = -G[3].re, h5 = -G[5].re;
        Real s = f1 + f5;
        zo[0] = f3 + s;
        Real t = f3 - s * half;
        Real uu = (h1 - h5) * s3;
        zo[2] = -(t + uu);
        zo[4] = t - uu;
        Real sg = h1 + h5, dl = f1 - f5;
        Real rho = dl * s3 + sg * half;
        zo[5] = -(rho + h3);
        Real mu = rho * half - h3;
        Real nu = sg * q34 - dl * r34;
        zo[3] = -(nu + mu);
        zo[1] = mu - nu;
    }
    for (int l = 0; l < 6; ++l) {
        long idx = powMod(7, l, p);
        Cplx v{ze[l], zo[l]};
        if (idx <= 6)
            U[idx] = v;
        else
            U[13 - idx] = conj(v);
    }
    return U;
}

// R2: the 13-point real-output transform with root w13^-4 (second inner
// transform): from q0 and the doubled qh[1..6] of a conjugate-symmetric
// sequence, W[l] = sum_j q[j] w13^(-4 j l), l = 0..12.
inline RVec thirteenRealOutput(Real q0, const CVec& qh) {
    const int p = 13, r = 9;
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    auto at = [&](long j) { return j <= 6 ? qh[j] : conj(qh[13 - j]); };
    Real rr[6], ss[6];
    for (int m = 0; m < 6; ++m) {
        Cplx a = at(powMod(2, m, p));
        rr[m] = a.re;
        ss[m] = a.im;
    }
    CVec D(7);
    {
        // Real-input transform of length 6 of rr: GT 3 x 2, 3-point (root w3^-1) first.
        ThreeReal T0 = threeReal(rr[0], rr[2], rr[4], -1), T1 = threeReal(rr[3], rr[5], rr[1], -1);
        D[0] = realC(T0.t0 + T1.t0);
        D[6] = realC(T0.t0 - T1.t0);
        D[4] = T0.t1 + T1.t1;
        D[2] = conj(T0.t1 - T1.t1);
    }
    {
        // Odd-frequency forward transform of length 6 of ss; D[k] = i O[k].
        Cplx s1 = {ss[1] * s3, -(ss[1] * half)};
        Cplx s2 = {ss[2] * half, -(ss[2] * s3)};
        Cplx s4 = {-(ss[4] * half), -(ss[4] * s3)};
        Cplx s5 = {-(ss[5] * s3), -(ss[5] * half)};
        Cplx g0 = {ss[0], -ss[3]};
        CVec T = threeComplex(g0, s1 + s4, s2 + s5, 1);
        D[1] = mulPlusI(T[0]);
        D[5] = mulPlusI(T[1]);
        D[3] = mulPlusI(conj(T[2]));
    }
    RVec W(13);
    W[0] = q0 + D[0].re;
    CVec E(7);
    E[0] = realC(q0 - D[0].re * raderInvM(p));
    E[6] = realC(D[6].re * raderSqrtP(p));
    for (int k = 1; k <= 5; ++k) E[k] = doubledProduct(D[k], p, r, k, k == 2 || k == 4);
    FoldInfo fi;
    fi.re.assign(7, false);
    fi.im.assign(7, false);
    fi.im[2] = fi.im[4] = true;
    RVec z = twelveRealInverseFolded(E, fi);
    for (int l = 0; l < 12; ++l) W[powMod(7, l, p)] = z[l];
    return W;
}

// R3: the 13-point complex transform with root w13^-4 of doubled values:
// the complex RaderStep (r = 9) with the 12-point arrangements of length 52.
inline CVec thirteenComplexInverse(const CVec& qh) {
    RaderOptions opt;
    opt.fold = true;
    opt.foldIm = true;
    return raderStep(qh, 9, twelveRealForward, twelveRealInverseFolded, opt);
}

// G1: first inner transform of length 52 (52 reals to the half spectrum V[0..26]).
inline CVec fiftyTwoRealForward(const RVec& v) {
    CVec U[4];
    for (int c = 0; c < 4; ++c) {
        RVec uc(13);
        for (int n = 0; n < 13; ++n) uc[n] = v[(13 * c + 4 * n) % 52];
        U[c] = thirteenRealInput(uc);
    }
    CVec V(27);
    std::vector<bool> set(27, false);
    for (int j = 0; j <= 6; ++j) {
        CVec T = fourPoint(U[0][j], U[1][j], U[2][j], U[3][j], 1);
        for (int k1 = 0; k1 < 4; ++k1) {
            int idx = (13 * k1 + 4 * j) % 52;
            int at = idx <= 26 ? idx : 52 - idx;
            if (set[at]) continue;
            V[at] = idx <= 26 ? T[k1] : conj(T[k1]);
            set[at] = true;
        }
    }
    return V;
}

// G2: second inner transform of length 52 (Y[0], doubled Y[1..25], Y[26] to 52 reals).
inline RVec fiftyTwoRealOutput(const CVec& Y) {
    auto at = [&](int k) {
        k %= 52;
        return k <= 26 ? Y[k] : conj(Y[52 - k]);
    };
    CVec q0(7), q2(7), q1(13);
    for (int j = 1; j <= 6; ++j) {
        q0[j] = at(4 * j);
        q2[j] = at(26 + 4 * j);
    }
    for (int j = 0; j < 13; ++j) q1[j] = at(13 + 4 * j);
    RVec W0 = thirteenRealOutput(Y[0].re, q0), W2 = thirteenRealOutput(Y[26].re, q2);
    CVec W1 = thirteenComplexInverse(q1);
    RVec y(52);
    for (int l2 = 0; l2 < 13; ++l2) {
        Real al = W0[l2] + W2[l2], be = W0[l2] - W2[l2];
        y[(4 * l2) % 52] = al + W1[l2].re;
        y[(4 * l2 + 26) % 52] = al - W1[l2].re;
        y[(4 * l2 + 13) % 52] = be - W1[l2].im;
        y[(4 * l2 + 39) % 52] = be + W1[l2].im;
    }
    return y;
}

}  // namespace zdt::gen::h
