// The 13-point Rader steps in real form.
//
// Real inverse (real output, root r): realInvRader13.
#pragma once

#include "real_inverse_rader.h"

namespace zdt::gen {

// The Rader step of 13 with root r: first transform GT 3x2 (even half) and the
// twiddled odd-frequency transform (pairs c, c + 3, twiddles w12^c, a 3-point DFT);
// products with Im P[2], Im P[4] formed multiplied by sin(pi/3); second transform
// the GT 4x3 real inverse of length 12 taking those two parts as they are.
inline RVec realInvRader13(int r, Real X0, const SpectrumFn& H) {
    const Const h = cosC(1, 3), t = sinC(1, 3);
    RealInvRaderTransforms plan;
    plan.evenPart = [h, t](const RVec& u) {
        Real se2 = u[2] + u[4], so2 = u[5] + u[1];
        Real Se = u[0] + se2, So = u[3] + so2;
        Cplx Te = {u[0] - se2 * h, -((u[2] - u[4]) * t)};
        Cplx To = {u[3] - so2 * h, -((u[5] - u[1]) * t)};
        return CVec{realC(Se + So), Te - To, conj(Te + To), realC(Se - So)};
    };
    plan.oddPart = [h, t](const RVec& v) {
        Cplx t0 = {v[0], -v[3]};
        Cplx t1 = {v[1] * t - v[4] * h, -(v[1] * h + v[4] * t)};
        Cplx t2 = {v[2] * h - v[5] * t, -(v[2] * t + v[5] * h)};
        Cplx s12 = t1 + t2;
        Cplx Z0 = t0 + s12, mu = t0 - s12 * h, nu = (t1 - t2) * t;
        Cplx Z1 = mu + mulMinusI(nu), Z2 = mu + mulPlusI(nu);
        CVec V(7);
        V[1] = Z0;
        V[5] = Z1;
        V[3] = conj(Z2);
        return V;
    };
    plan.foldIm = {false, false, true, false, true, false};
    plan.second = [h](const CVec& P) {
        // Im P[2], Im P[4] arrive as phi2, phi4.
        Real Y0[3], Y2[3];
        Y0[0] = P[0].re + P[4].re;
        Real T0 = P[0].re - P[4].re * h;
        Y0[1] = T0 - P[4].im;
        Y0[2] = T0 + P[4].im;
        Y2[0] = P[6].re + P[2].re;
        Real T2 = P[6].re - P[2].re * h;
        Y2[1] = T2 + P[2].im;
        Y2[2] = T2 - P[2].im;
        CVec Y1 = complexInvFactor(1, CVec{P[3], conj(P[5]), conj(P[1])});
        RVec y(12);
        for (int nb = 0; nb < 3; ++nb) {
            RVec o = realInv4(3, Y0[nb], Y1[nb], Y2[nb]);
            for (int na = 0; na < 4; ++na) y[modp(3 * na + 4 * nb, 12)] = o[na];
        }
        return y;
    };
    return realInvRader(13, r, X0, H, plan);
}

}  // namespace zdt::gen
