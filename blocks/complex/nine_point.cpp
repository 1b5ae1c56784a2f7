#include "nine_point.h"

#include "constant_signs.h"
#include "three_point.h"

namespace zdt::gen {

Cplx rotateNine(Cplx z, long e) {
    e = ((e % 9) + 9) % 9;
    const int sc = cosSign(e, 9), ss = sinSign(e, 9);
    const Const c = cosC(e, 9), s = sinC(e, 9);
    return {sumFromFirstPositive({scaled(z.re, c, sc), scaled(z.im, s, ss)}),
            sumFromFirstPositive({scaled(z.im, c, sc), scaled(z.re, s, -ss)})};
}

NineOut nineForwardReal(const RVec& u, int r) {
    const int R = ((r % 3) + 3) % 3;
    Cplx T0[3], T1[3];
    for (int c = 0; c < 3; ++c) {
        CVec t = threePoint(realC(u[c]), realC(u[c + 3]), realC(u[c + 6]), R);
        T0[c] = t[0];
        T1[c] = t[1];
    }
    Cplx W1 = rotateNine(T1[1], r), W2 = rotateNine(T1[2], 2 * r);
    NineOut o;
    CVec a = threePoint(T0[0], T0[1], T0[2], R);
    o.u0 = a[0];
    o.u3 = a[1];
    CVec b = threePoint(T1[0], W1, W2, R);
    o.u1 = b[0];
    o.u4 = b[1];
    o.u7 = b[2];
    return o;
}

RVec nineRealOutput(Real V0, const CVec& V /* V[1..4] at 1..4 */, long e) {
    e = ((e % 9) + 9) % 9;
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    const long er = (3 * e) % 9;  // rho = w9^er = w3^(er/3)
    const int rhoSin = -sinSign(er, 9);  // sign of Im rho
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
            const int sc = cosSign(m, 9), ss = -sinSign(m, 9);  // zeta^l = cos + i sin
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

}  // namespace zdt::gen
