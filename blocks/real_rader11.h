// The 11-point Rader steps in real form.
//
// Real inverse (real output, root r): realInvRader11.
#pragma once

#include "real_inverse_rader.h"
#include "symmetric_prime.h"

namespace zdt::gen {

// The Rader step of 11 with root r: first transform two real-input 5-point DFTs
// (of u and of the alternated v), second transform the GT 5x2 real inverse of length 10.
inline RVec realInvRader11(int r, Real X0, const SpectrumFn& H) {
    RealInvRaderTransforms plan;
    plan.evenPart = [](const RVec& u) { return realInput5(u); };
    plan.oddPart = [](const RVec& v) {
        CVec W = realInput5(RVec{v[0], -v[1], v[2], -v[3], v[4]});
        CVec V(6);
        V[5] = W[0];
        V[3] = conj(W[1]);
        V[1] = conj(W[2]);
        return V;
    };
    plan.second = [](const CVec& P) {
        SpectrumFn h = [&P](int k) { return k <= 5 ? P[k] : conj(P[10 - k]); };
        return realInvGoodThomas(5, 2, false, {}, {}, h);
    };
    return realInvRader(11, r, X0, H, plan);
}

}  // namespace zdt::gen
