// The 9-point blocks of the inner transforms of the Rader plans of lengths 37
// and 38: a real-input 9-point transform (CT 3x3) and a real-output 9-point
// transform (CT 3x3 on the spectrum side) whose last 3-point stage takes the
// sin(pi/3) folded into its twiddles.
#pragma once

#include <vector>

#include "blocks.h"
#include "graph.h"

namespace zdt::gen::fh {

inline Exact piQ() { return acosq(Exact(-1)); }
inline int sgn(Exact v) { return v < 0 ? -1 : 1; }

// cos and sin of 2 pi m/n, exactly (for the signs).
inline Exact cosOf(long m, long n) { return cosq(2 * piQ() * Exact(m) / Exact(n)); }
inline Exact sinOf(long m, long n) { return sinq(2 * piQ() * Exact(m) / Exact(n)); }

// z * w9^e (w9^e = cos(2 pi e/9) - i sin(2 pi e/9)): re = a cos + b sin,
// im = b cos - a sin, from the stored magnitudes (four products, two additions).
inline Cplx rotateNine(Cplx z, long e) {
    e = ((e % 9) + 9) % 9;
    const int sc = sgn(cosOf(e, 9)), ss = sgn(sinOf(e, 9));
    const Const c = cosC(e, 9), s = sinC(e, 9);
    return {sumFromFirstPositive({scaled(z.re, c, sc), scaled(z.im, s, ss)}),
            sumFromFirstPositive({scaled(z.im, c, sc), scaled(z.re, s, -ss)})};
}

// The 3-point transform with root w3^R (R = 1 or 2) of v0, v1, v2:
// S = v1 + v2, D = v1 - v2, out0 = v0 + S, t = v0 - S/2, u = sin(pi/3) D,
// out1 = t - i u and out2 = t + i u for R = 1, exchanged for R = 2.
struct Three {
    Cplx y0, y1, y2;
};
inline Three threePoint(Cplx v0, Cplx v1, Cplx v2, int R) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    Cplx S = v1 + v2, D = v1 - v2;
    Cplx t = v0 - S * half, u = D * s3;
    Three o;
    o.y0 = v0 + S;
    Cplx minus = t + mulMinusI(u), plus = t + mulPlusI(u);
    o.y1 = R % 3 == 1 ? minus : plus;
    o.y2 = R % 3 == 1 ? plus : minus;
    return o;
}

// Real-input 9-point transform with root w9^r (r coprime to 3) of u[0..8]:
// U[k] = sum_j u[j] w9^(r j k), CT 3x3 with j = c + 3q.  Three 3-point
// transforms (root w3^r) of u[c], u[c+3], u[c+6], only their outputs 0 and 1;
// twiddles w9^r and w9^2r on output 1 of the classes 1 and 2; the 3-point
// transform of the outputs 0 gives U[0], U[3]; that of the twiddled outputs 1
// gives U[1], U[4], U[7].  U[2], U[5], U[6], U[8] are the conjugates of
// U[7], U[4], U[3], U[1].  20 multiplications, 32 additions.
struct NineOut {
    Cplx u0, u1, u3, u4, u7;
    Cplx at(int k) const {  // U[k], k = 0..4
        switch (k) {
            case 0: return u0;
            case 1: return u1;
            case 2: return conj(u7);
            case 3: return u3;
            default: return u4;
        }
    }
};
inline NineOut nineForwardReal(const RVec& u, int r) {
    const int R = ((r % 3) + 3) % 3;
    Cplx T0[3], T1[3];
    for (int c = 0; c < 3; ++c) {
        Three t = threePoint(realC(u[c]), realC(u[c + 3]), realC(u[c + 6]), R);
        T0[c] = t.y0;
        T1[c] = t.y1;
    }
    Cplx W1 = rotateNine(T1[1], r), W2 = rotateNine(T1[2], 2 * r);
    NineOut o;
    Three a = threePoint(T0[0], T0[1], T0[2], R);
    o.u0 = a.y0;
    o.u3 = a.y1;
    Three b = threePoint(T1[0], W1, W2, R);
    o.u1 = b.y0;
    o.u4 = b.y1;
    o.u7 = b.y2;
    return o;
}

// Real-output 9-point transform y[l] = V0 + sum_{k=1..4} Re(V[k] zeta^(k l)),
// l = 0..8, zeta = w9^e (e coprime to 3), from the real V0 and the doubled
// V[1..4] (V[9 - k] standing for conj V[k]).  CT 3x3 with k = b + 3a and
// l = l' + 3 l'', rho = zeta^3:
//   T0[l'] = V0 + Re(V[3] rho^l'): V0 + Re V3, (V0 - Re V3/2) -+ sin(pi/3) Im V3;
//   T1[l'] = V1 + V4 rho^l' + conj V2 rho^2l', the 3-point transform with root rho;
//   W = T1[l'] zeta^l': Re W with the two twiddle magnitudes, sin(pi/3) Im W
//     directly with the folded magnitudes sin(pi/3)|sin|, sin(pi/3)|cos|
//     (for l' = 0 one multiplication by sin(pi/3));
//   y[l'] = T0[l'] + Re W, y[l' + 3], y[l' + 6] = (T0[l'] - Re W/2) -+ sin(pi/3) Im W.
// 18 multiplications, 32 additions.
inline RVec nineInverseReal(Real V0, const CVec& V /* V[1..4] at 1..4 */, long e) {
    e = ((e % 9) + 9) % 9;
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    const long er = (3 * e) % 9;  // rho = w9^er = w3^(er/3)
    const int rhoSin = sgn(-sinOf(er, 9));  // sign of Im rho
    // T0
    Real T0[3];
    {
        Real b = V0 - V[3].re * half, k3 = V[3].im * s3;
        T0[0] = V0 + V[3].re;
        // Re(V3 rho) = -Re V3/2 - Im V3 Im rho, Im rho = rhoSin sin(pi/3).
        T0[1] = rhoSin > 0 ? b - k3 : b + k3;
        T0[2] = rhoSin > 0 ? b + k3 : b - k3;
    }
    // T1: 3-point transform with root rho of V1, V4, conj V2.
    Cplx T1[3];
    {
        Cplx v2 = conj(V[2]);
        Cplx S = V[4] + v2, D = V[4] - v2;
        Cplx t = V[1] - S * half, u = D * s3;
        T1[0] = V[1] + S;
        // V4 rho^l' + conj V2 rho^2l' = -S/2 + i Im(rho^l') D
        T1[1] = rhoSin > 0 ? t + mulPlusI(u) : t + mulMinusI(u);
        T1[2] = rhoSin > 0 ? t + mulMinusI(u) : t + mulPlusI(u);
    }
    RVec y(9);
    for (int l = 0; l < 3; ++l) {
        Real reW, s3ImW;
        if (l == 0) {
            reW = T1[0].re;
            s3ImW = T1[0].im * s3;
        } else {
            const long m = (e * l) % 9;
            const int sc = sgn(cosOf(m, 9)), ss = sgn(-sinOf(m, 9));  // zeta^l = cos + i sin
            const Const c = cosC(m, 9), s = sinC(m, 9);
            const Const fc = foldedC(s3, c), fs = foldedC(s3, s);
            // Re W = Re T cos - Im T sin; sin(pi/3) Im W = Re T (s3 sin) + Im T (s3 cos).
            reW = sumFromFirstPositive({scaled(T1[l].re, c, sc), scaled(T1[l].im, s, -ss)});
            s3ImW = sumFromFirstPositive({scaled(T1[l].re, fs, ss), scaled(T1[l].im, fc, sc)});
        }
        y[l] = T0[l] + reW;
        Real bl = T0[l] - reW * half;
        // Re(W rho) = -Re W/2 - Im W Im(rho).
        y[l + 3] = rhoSin > 0 ? bl - s3ImW : bl + s3ImW;
        y[l + 6] = rhoSin > 0 ? bl + s3ImW : bl - s3ImW;
    }
    return y;
}

}  // namespace zdt::gen::fh
