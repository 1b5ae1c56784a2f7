// The 19-point Rader steps in real form.
//
// Real inverse (real output, root r): realInvRader19.
#pragma once

#include "folded_nine_point.h"
#include "real_inverse_rader.h"

namespace zdt::gen {

// The Rader step of 19 with root r (g = 2, M = 18): first transform 3x3
// Cooley-Tukey splits on the classes of m modulo 3 (even half: twiddles w9,
// w9^2; odd half: twiddles w18, w18^2), every sin(pi/3) a multiplication of its
// own; second transform the GT 9x2 real inverse of length 18 (the folded
// nine-point step with root power 2) run on the conjugated products, its output
// n going to x[2^n mod 19].
inline RVec realInvRader19(int r, Real X0, const SpectrumFn& H) {
    const Const h = cosC(1, 3), t = sinC(1, 3);
    RealInvRaderTransforms plan;
    plan.evenPart = [h, t](const RVec& u) {
        Real G[3];
        Cplx K[3];
        for (int c = 0; c < 3; ++c) {
            Real s = u[c + 3] + u[c + 6], d = u[c + 3] - u[c + 6];
            G[c] = u[c] + s;
            K[c] = {u[c] - s * h, -(d * t)};
        }
        Cplx K1 = twiddle(K[1], 1, 9), K2 = twiddle(K[2], 2, 9);
        Real g12 = G[1] + G[2];
        CVec U(5);
        U[0] = realC(G[0] + g12);
        U[3] = {G[0] - g12 * h, -((G[1] - G[2]) * t)};
        Cplx s = K1 + K2, d = K1 - K2;
        U[1] = K[0] + s;
        Cplx tt = K[0] - s * h, e = d * t;
        U[4] = tt + mulMinusI(e);
        U[2] = conj(tt + mulPlusI(e));
        return U;
    };
    plan.oddPart = [h, t](const RVec& v) {
        Cplx T[3];
        Real R[3];
        for (int c = 0; c < 3; ++c) {
            Real s = v[c + 3] + v[c + 6], d = v[c + 3] - v[c + 6];
            T[c] = {v[c] + d * h, -(s * t)};
            R[c] = v[c] - d;
        }
        Cplx T1 = twiddle(T[1], 1, 18), T2 = twiddle(T[2], 2, 18);
        CVec V(10);
        Cplx s = T1 + T2, d = T1 - T2;
        V[1] = T[0] + s;
        Cplx tt = T[0] - s * h, e = d * t;
        V[7] = tt + mulMinusI(e);
        V[5] = conj(tt + mulPlusI(e));
        Real r12 = R[1] - R[2];
        V[3] = {R[0] + r12 * h, -((R[1] + R[2]) * t)};
        V[9] = realC(R[0] - r12);
        return V;
    };
    plan.second = [](const CVec& P) {
        // The length-18 plan on H[0] = P[0], H[9] = P[9], H[k] = conj P[k] (0 < k < 9).
        SpectrumFn hc = [&P](int k) { return k <= 9 ? conj(P[k]) : P[18 - k]; };
        StageTransforms out;
        out.realOut = [](int, int, const CVec& hv) { return foldedNineRoot2(hv); };
        RVec z = realInvGoodThomas(9, 2, false, {}, out, hc);
        RVec y(18);
        for (int l = 0; l < 18; ++l) y[l] = z[(18 - l) % 18];
        return y;
    };
    return realInvRader(19, r, X0, H, plan);
}

}  // namespace zdt::gen
