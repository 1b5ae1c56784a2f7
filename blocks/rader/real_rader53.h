// The real forward RaderStep of 53 (g = 2, M = 52, L = 26), from y[0..52] to
// the half spectrum X[0..26] of X[k] = sum_n y[n] w53^(r n k).
//
//   First: GoodThomasStep 4 x 13, the real 4-point transforms first, then the
//   13-point Rader steps with root w13^4: the real forward arrangement (GT
//   3 x 4 inside) on the two real columns, the complex form (the real and
//   the imaginary parts through GT 4 x 3, sin(pi/3) folded into the products
//   of k = 2, 4) on the complex column.
//   Products: E0 = y0 - A0/52, E26 = (sqrt53/52) A26, the doubled 2 A[k] B[k].
//   Second: the even frequencies through the real inverse of length 26 (GT
//   2 x 13 from the spectrum side: butterflies E[4j] +- conj E[26 - 4j], then
//   two real inverse Rader steps of 13 with root 2); the odd ones through
//   the pairs S, D = F[k] +- conj F[26 - k], the twiddles w52^k of D and two
//   real inverse Rader steps of 13 with root 1.  Output l is X[2^(-l) mod 53].
#pragma once

#include "cooley_tukey.h"
#include "real_rader.h"
#include "real_rader13.h"
#include "real_steps.h"

namespace zdt::gen {

inline RealRaderTransforms realRader53Transforms() {
    RealRaderTransforms plan;
    plan.first = [](const RVec& a) {
        const Transform rader13 = [](const CVec& u, int R, Stage) { return complexRader13(u, R); };
        return realGoodThomas(4, 13, real4(), realRader13, rader13)(a, 1);
    };
    plan.even = [](const CVec& E) {
        RVec y(26);
        for (int l1 = 0; l1 < 2; ++l1) {
            CVec Z(7);
            Z[0] = realC(l1 ? E[0].re - E[26].re : E[0].re + E[26].re);
            for (int j = 1; j <= 6; ++j) Z[j] = l1 ? E[4 * j] - conj(E[26 - 4 * j]) : E[4 * j] + conj(E[26 - 4 * j]);
            SpectrumFn H = [&Z](int j) { return j <= 6 ? Z[j] : conj(Z[13 - j]); };
            RVec z = realInvRader13(2, Z[0].re, H);
            for (int t = 0; t < 13; ++t) y[(13 * l1 + 2 * t) % 26] = z[t];
        }
        return y;
    };
    plan.odd = [](const CVec& F) {
        Cplx S[12], R[12];
        for (int k = 1; k <= 11; k += 2) {
            S[k] = F[k] + conj(F[26 - k]);
            R[k] = twiddle(F[k] - conj(F[26 - k]), k, 52);
        }
        auto spectrum = [](const Cplx* v) {
            return SpectrumFn([v](int j) { return j <= 6 ? conj(v[13 - 2 * j]) : v[2 * j - 13]; });
        };
        RVec zS = realInvRader13(1, F[13].re, spectrum(S));
        RVec zD = realInvRader13(1, F[13].im, spectrum(R));
        RVec y(26);
        for (int t = 0; t < 13; ++t) {
            const int lS = (28 * t) % 52, lD = (28 * t + 51) % 52;  // Im X[2^-(28t)], Im X[2^(1 - 28t)]
            if (lS < 26) y[lS] = zS[t];
            else y[lS - 26] = -zS[t];
            if (lD < 26) y[lD] = zD[t];
            else y[lD - 26] = -zD[t];
        }
        return y;
    };
    return plan;
}

// The real forward RaderStep of 53 with root w53^r.
inline CVec realRader53(const RVec& y, int r = 1) { return realRader(y, r, realRader53Transforms()); }

}  // namespace zdt::gen
