// RaderStep in real inverse form: the frame of the step (reading, products by
// the spectrum of the prime, writing); the inner transforms of each prime are
// in the real_rader<p>.h files.
#pragma once

#include <functional>
#include <vector>

#include "real_inverse_good_thomas.h"

namespace zdt::gen {

// RaderStep in real inverse form for a prime p with root r: x[n] = sum_k X[k] e^(+2 pi i r k n / p)
// from X[0] and the doubled values H(j), j = 1..p-1 (conjugated above p/2).
struct RealInvRaderTransforms {
    // U[0..L/2] of the real-input DFT of length L of u (A[2j] = U[j]).
    std::function<CVec(const RVec& u)> evenPart;
    // V[k] for the odd k = 1, 3, .., <= L, indexed by k (entries of even k unused).
    std::function<CVec(const RVec& v)> oddPart;
    // y[0..M-1] from the products P[0..L] (P[0], P[L] real, the others doubled).
    std::function<RVec(const CVec& P)> second;
    // Parts of P[k] formed multiplied by sin(pi/3) (sqrt(3)|B| constants): by k.
    std::vector<bool> foldRe, foldIm;
};

inline RVec realInvRader(int p, int r, Real X0, const SpectrumFn& H, const RealInvRaderTransforms& plan) {
    const int M = p - 1, L = M / 2;
    const long g = primitiveRoot(p), ginv = modInverse(g, p);
    RVec u(L), v(L);
    for (int m = 0; m < L; ++m) {
        Cplx a = H(static_cast<int>(powMod(g, m, p)));
        u[m] = a.re;
        v[m] = a.im;
    }
    CVec U = plan.evenPart(u), V = plan.oddPart(v);
    auto A = [&](int k) -> Cplx { return k % 2 == 0 ? U[k / 2] : mulPlusI(V[k]); };
    const int rr = mod(-r, p);
    auto B = raderSpectrum(p, rr);
    RVec x(p);
    x[0] = X0 + A(0).re;
    CVec P(L + 1);
    P[0] = realC(X0 - A(0).re * raderInvM(p));
    for (int k = 1; k < L; ++k) {
        const int sig = B[k].re < 0 ? -1 : 1, tau = B[k].im < 0 ? -1 : 1;
        Const c = raderRe2(p, rr, k), d = raderIm2(p, rr, k);
        Const cRe = c, dRe = d, cIm = c, dIm = d;
        if (k < static_cast<int>(plan.foldRe.size()) && plan.foldRe[k]) {
            cRe = raderRe3(p, rr, k);
            dRe = raderIm3(p, rr, k);
        }
        if (k < static_cast<int>(plan.foldIm.size()) && plan.foldIm[k]) {
            cIm = raderRe3(p, rr, k);
            dIm = raderIm3(p, rr, k);
        }
        Cplx a = A(k);
        P[k] = {scaled(a.re, cRe, sig) - scaled(a.im, dRe, tau), scaled(a.re, dIm, tau) + scaled(a.im, cIm, sig)};
    }
    {
        Cplx aL = A(L);
        Const sq = raderSqrtP(p);
        if (p % 4 == 1) {
            P[L] = realC(scaled(aL.re, sq, B[L].re < 0 ? -1 : 1));
        } else {
            // A[L] = i V[L], B[L] = i b: P[L] = -b V[L].
            P[L] = realC(scaled(aL.im, sq, B[L].im < 0 ? 1 : -1));
        }
    }
    RVec y = plan.second(P);
    for (int l = 0; l < M; ++l) x[powMod(ginv, l, p)] = y[l];
    return x;
}

// An odd part whose odd-frequency transform is the real-input transform
// `fwd` of the alternated sequence (-1)^m v[m] (L = v.size() odd):
// V[L] = W[0], V[L - 2j] = conj W[j].
inline std::function<CVec(const RVec&)> alternatedOddPart(std::function<CVec(const RVec&)> fwd) {
    return [fwd](const RVec& v) {
        const int L = static_cast<int>(v.size());
        RVec f(L);
        for (int m = 0; m < L; ++m) f[m] = m % 2 ? -v[m] : v[m];
        CVec W = fwd(f);
        CVec V(L + 1);
        V[L] = W[0];
        for (int j = 1; 2 * j < L; ++j) V[L - 2 * j] = conj(W[j]);
        return V;
    };
}

// The products P[0..L] read as the doubled half spectrum of a length-2L
// transform: H(k) = P[k] for k <= L, conj P[2L - k] above.
inline SpectrumFn productSpectrum(const CVec& P) {
    const int L = static_cast<int>(P.size()) - 1;
    return [&P, L](int k) { return k <= L ? P[k] : conj(P[2 * L - k]); };
}

// A real inverse Rader step whose even part is the real-input transform `fwd`
// of u and whose odd part is the same transform of the alternated v
// (alternatedOddPart); `second` is the real inverse of length M of the
// products (as RealInvRaderTransforms::second).
inline RVec realInvRaderAlternated(int p, int r, Real X0, const SpectrumFn& H,
                                   const std::function<CVec(const RVec&)>& fwd,
                                   const std::function<RVec(const CVec& P)>& second) {
    RealInvRaderTransforms plan;
    plan.evenPart = fwd;
    plan.oddPart = alternatedOddPart(fwd);
    plan.second = second;
    return realInvRader(p, r, X0, H, plan);
}

}  // namespace zdt::gen
