// The 47-point Rader steps in real form.  Real inverse (real output, root r):
// realInvRader47, at the end of this file.
//
// The real forward RaderStep of 47 (g = 5, M = 46, L = 23), from y[0..46] to
// the half spectrum X[0..23] of X[k] = sum_n y[n] w47^(r n k).
//
//   First: GoodThomasStep 23 x 2, the 23-point stage first: the real forward
//   RaderStep of 23 with root w23^2 of the even-indexed and of the
//   odd-indexed reordered samples, then the butterflies.
//   Products: E0 = y0 - A0/46, F23 = -(sqrt47/46) A23, the doubled 2 A[k] B[k].
//   Second: the real inverse RaderStep of 23 (root w23^-1 in its spectrum) of
//   the even-indexed products gives the real parts; the same of the odd ones,
//   read as conj F[23 - 2j], gives the imaginary parts with alternating
//   signs.  Output l is X[5^(-l) mod 47].
#pragma once

#include "real_inverse_46.h"
#include "real_inverse_rader.h"
#include "real_rader.h"
#include "real_rader23.h"
#include "real_steps.h"

namespace zdt::gen {

inline RealRaderTransforms realRader47Transforms() {
    RealRaderTransforms plan;
    plan.first = [](const RVec& a) { return realGoodThomas(23, 2, realRader23, realButterfly(), bf())(a, 1); };
    plan.even = [](const CVec& E) {
        SpectrumFn H = [&E](int j) { return j <= 11 ? E[2 * j] : conj(E[2 * (23 - j)]); };
        return realInvRader23(1, E[0].re, H);
    };
    plan.odd = [](const CVec& F) {
        auto Z = [&F](int j) { return conj(F[23 - 2 * j]); };
        SpectrumFn H = [Z](int j) { return j <= 11 ? Z(j) : conj(Z(23 - j)); };
        RVec y = realInvRader23(1, F[23].re, H);
        for (int l = 1; l < 23; l += 2) y[l] = -y[l];
        return y;
    };
    return plan;
}

// The real forward RaderStep of 47 with root w47^r.
inline CVec realRader47(const RVec& y, int r = 1) { return realRader(y, r, realRader47Transforms()); }

// The Rader step of 47 with root r in real inverse form (g = 5, M = 46, L = 23).
// First transform: the even frequencies by the real forward 23-point Rader
// step (root w23) of the doubled real parts, the odd ones by the same step of
// the alternated doubled imaginary parts (U[(23 + 2 j) mod 46] = T[j]); the
// products; the second transform the length-46 real inverse, its output l
// going to x[5^-l mod 47].
inline RVec realInvRader47(int r, Real X0, const SpectrumFn& H) {
    RealInvRaderTransforms plan;
    plan.evenPart = [](const RVec& u) { return realRader23(u, 1); };
    plan.oddPart = [](const RVec& w) {
        RVec v(23);
        for (int m = 0; m < 23; ++m) v[m] = m % 2 ? -w[m] : w[m];
        CVec T = realRader23(v, 1), U(24);
        U[23] = T[0];
        for (int k = 1; k < 23; k += 2) U[k] = conj(T[(23 - k) / 2]);
        return U;
    };
    plan.second = [](const CVec& P) {
        SpectrumFn h = [&P](int k) { return k <= 23 ? P[k] : conj(P[46 - k]); };
        return realInverse46(h);
    };
    return realInvRader(47, r, X0, H, plan);
}

}  // namespace zdt::gen
