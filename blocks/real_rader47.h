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

}  // namespace zdt::gen
