// The 31-point Rader steps in real form.
//
// Real inverse (real output, root r): realInvRader31, with the real-input
// 15-point DFT of its first transform (realInput15).
#pragma once

#include "real_inverse_rader.h"

namespace zdt::gen {

// The real-input DFT of length 15 of f, GoodThomasStep 3x5: F[0..7].
inline CVec realInput15(const RVec& f) {
    const Const h = cosC(1, 3), t = sinC(1, 3);
    CVec G0(5), G1(5);
    for (int nb = 0; nb < 5; ++nb) {
        Real fa = f[(3 * nb) % 15], fb = f[(3 * nb + 5) % 15], fc = f[(3 * nb + 10) % 15];
        Real s = fb + fc;
        G0[nb] = realC(fa + s);
        G1[nb] = {fa - s * h, (fb - fc) * t};
    }
    CVec F0 = directPrime(G0, 3, Stage::Later), F1 = directPrime(G1, 3, Stage::Later);
    CVec F(8);
    F[0] = F0[0];
    F[3] = F0[1];
    F[6] = F0[2];
    F[5] = F1[0];
    F[2] = F1[4];
    F[7] = conj(F1[1]);
    F[4] = conj(F1[2]);
    F[1] = conj(F1[3]);
    return F;
}

// The Rader step of 31 with root r (g = 3, M = 30): first transform the
// real-input DFT of length 15 (realInput15) on u and on the alternated v;
// second transform GT 5x3x2 in real inverse form (2-point, then 3-point, then
// 5-point transforms); result l goes to x[21^l mod 31].
inline RVec realInvRader31(int r, Real X0, const SpectrumFn& H) {
    RealInvRaderTransforms plan;
    plan.evenPart = [](const RVec& u) { return realInput15(u); };
    plan.oddPart = [](const RVec& v) {
        RVec f(15);
        for (int m = 0; m < 15; ++m) f[m] = m % 2 ? -v[m] : v[m];
        CVec W = realInput15(f);
        CVec V(16);
        V[15] = W[0];
        for (int j = 1; j <= 7; ++j) V[15 - 2 * j] = conj(W[j]);
        return V;
    };
    plan.second = [](const CVec& P) {
        SpectrumFn h = [&P](int k) { return k <= 15 ? P[k] : conj(P[30 - k]); };
        return realInvGoodThomas3(5, 3, 2, false, h);
    };
    return realInvRader(31, r, X0, H, plan);
}

}  // namespace zdt::gen
