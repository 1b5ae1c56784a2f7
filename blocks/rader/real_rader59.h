// The real forward RaderStep of 59 (g = 2, M = 58, L = 29), from y[0..58] to
// the half spectrum X[0..29] of X[k] = sum_n y[n] w59^(r n k).
//
//   First: GoodThomasStep 29 x 2, the 29-point stage first: the real forward
//   RaderStep of 29 with root w29^2 of the even-indexed and of the
//   odd-indexed reordered samples, then the butterflies.
//   Products: E0 = y0 - A0/58, F29 = -(sqrt59/58) A29, the doubled 2 A[k] B[k].
//   Second: the real inverse RaderStep of 29 (root w29^-1 in its spectrum) of
//   the even-indexed products gives the real parts; the same of F29, conj F27,
//   ..., conj F1 gives the imaginary parts with alternating signs.  Output l
//   is X[2^(-l) mod 59].
#pragma once

#include "real_rader.h"
#include "real_rader29.h"
#include "real_steps.h"

namespace zdt::gen {

inline RealRaderTransforms realRader59Transforms() {
    RealRaderTransforms plan;
    plan.first = [](const RVec& a) { return realGoodThomas(29, 2, realRader29, realButterfly(), bf())(a, 1); };
    plan.even = [](const CVec& E) {
        SpectrumFn H = [&E](int j) { return j <= 14 ? E[2 * j] : conj(E[2 * (29 - j)]); };
        return realInvRader29(1, E[0].re, H);
    };
    plan.odd = [](const CVec& F) {
        auto Z = [&F](int j) { return conj(F[29 - 2 * j]); };
        SpectrumFn H = [Z](int j) { return j <= 14 ? Z(j) : conj(Z(29 - j)); };
        RVec y = realInvRader29(1, F[29].re, H);
        for (int l = 1; l < 29; l += 2) y[l] = -y[l];
        return y;
    };
    return plan;
}

// The real forward RaderStep of 59 with root w59^r.
inline CVec realRader59(const RVec& y, int r = 1) { return realRader(y, r, realRader59Transforms()); }

}  // namespace zdt::gen
