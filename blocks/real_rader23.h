// The 23-point Rader steps in real form.
//
// Real inverse (real output, root r): realInvRader23.
#pragma once

#include "real_inverse_rader.h"
#include "symmetric_prime.h"

namespace zdt::gen {

// The Rader step of 23 with root r (g = 5, M = 22): first transform direct
// real-input 11-point DFTs of u and of the alternated v; second transform GT
// 2x11 in real inverse form (direct real-output 11-point transforms with root
// 2, then 2-point transforms); result l goes to x[14^l mod 23].
inline RVec realInvRader23(int r, Real X0, const SpectrumFn& H) {
    RealInvRaderTransforms plan;
    plan.evenPart = [](const RVec& u) { return realInputPrime(u); };
    plan.oddPart = [](const RVec& v) {
        RVec f(11);
        for (int m = 0; m < 11; ++m) f[m] = m % 2 ? -v[m] : v[m];
        CVec W = realInputPrime(f);
        CVec V(12);
        V[11] = W[0];
        for (int j = 1; j <= 5; ++j) V[11 - 2 * j] = conj(W[j]);
        return V;
    };
    plan.second = [](const CVec& P) {
        SpectrumFn h = [&P](int k) { return k <= 11 ? P[k] : conj(P[22 - k]); };
        StageTransforms spectrumStage;
        spectrumStage.realOut = [](int p, int r, const CVec& hv) { return directRealOut(p, r, hv[0].re, hv); };
        return realInvGoodThomas(2, 11, false, spectrumStage, {}, h);
    };
    return realInvRader(23, r, X0, H, plan);
}

}  // namespace zdt::gen
