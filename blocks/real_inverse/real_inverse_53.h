// The real inverse of length 53 (the plan of the length-53 real inverse
// kernels, and of the Hartley transform of 53 in pair form): RaderStep with
// p = 53, g = 2, M = 52, reading u[m] = 2 Re X[2^m], v[m] = 2 Im X[2^m]
// (conjugated above 26), m = 0..25.
//  - First transform, even frequencies: GoodThomasStep 13x2, the real forward
//    13-point Rader steps with root w13^2 on u[2 m1] and u[(13 + 2 m1) mod 26],
//    then the butterflies A[4 j] = Te[j] + To[j], A[26 - 4 j] = conj(Te[j] - To[j]).
//  - Odd frequencies A[k] = i U[k]: the real forward 13-point steps with root
//    w13 on the alternated even and odd samples of v, the twiddles
//    R[j] = w26^j Fo[j], U[13 + 2 j] = Fe[j] - i R[j],
//    U[13 - 2 j] = conj(Fe[j] + i R[j]).
//  - Products with the spectrum of 53 for the root w53^-1; second transform
//    the real inverse of length 52 (real_inverse_52.h); result l goes to
//    x[27^l mod 53].
#pragma once

#include "constant_listings.h"
#include "real_inverse_52.h"
#include "real_inverse_rader.h"
#include "real_rader13.h"

namespace zdt::gen {

// The 100 constants of the plan, as listed for it: those of the length-52
// second transform, the folded sin(pi/3) sin(pi/3) and sin(pi/3)/2 of the
// real forward 13-point steps, the 13-point spectra of the roots w13^2 and
// w13, the twiddles cos, sin(2 pi j/26) (j = 1..6) and the spectrum of 53.
inline void listRealInverse53() {
    listRealInverse52();
    const Const s3 = sinC(1, 3);
    literal(foldedC(s3, s3), "0.74999999999999989");
    literal(foldedC(cosC(1, 3), s3), "0.4330127018922193");
    const RaderDigits& b2 = raderDigits(13, 2);
    const RaderDigits& b1 = raderDigits(13, 1);
    for (int k = 1; k <= 5; ++k) {
        literal(raderRe2(13, 2, k), b2.pairs[k - 1].first);
        literal(raderIm2(13, 2, k), b2.pairs[k - 1].second);
        literal(raderRe2(13, 1, k), b1.pairs[k - 1].first);
        literal(raderIm2(13, 1, k), b1.pairs[k - 1].second);
    }
    const char* tw[6][2] = {{"0.97094181742605201", "0.23931566428755777"}, {"0.88545602565320991", "0.46472317204376856"},
                            {"0.74851074817110108", "0.66312265824079519"}, {"0.56806474673115581", "0.82298386589365635"},
                            {"0.35460488704253562", "0.93501624268541483"}, {"0.12053668025532305", "0.99270887409805397"}};
    for (int j = 1; j <= 6; ++j) {
        literal(cosC(j, 26), tw[j - 1][0]);
        literal(sinC(j, 26), tw[j - 1][1]);
    }
    listRader(53, 52);
}

// x[0..52] from X0 = X[0] and the doubled H(k) (H(53 - k) = conj H(k)).
inline RVec realInverse53(Real X0, const SpectrumFn& H) {
    RealInvRaderTransforms plan;
    plan.evenPart = [](const RVec& u) {
        RVec ce(13), co(13);
        for (int m = 0; m < 13; ++m) {
            ce[m] = u[2 * m];
            co[m] = u[(13 + 2 * m) % 26];
        }
        const CVec te = realRader13(ce, 2), to = realRader13(co, 2);
        CVec U(14);
        for (int j = 0; j <= 6; ++j) U[2 * j] = te[j] + to[j];
        U[13] = te[0] - to[0];
        for (int j = 1; j <= 6; ++j) U[13 - 2 * j] = conj(te[j] - to[j]);
        return U;
    };
    plan.oddPart = [](const RVec& v) {
        RVec ve(13), vo(13);
        for (int q = 0; q < 13; ++q) {
            ve[q] = q % 2 ? -v[2 * q] : v[2 * q];
            vo[q] = q % 2 ? -v[2 * q + 1] : v[2 * q + 1];
        }
        const CVec fe = realRader13(ve, 1), fo = realRader13(vo, 1);
        CVec V(27);
        V[13] = fe[0] + mulMinusI(fo[0]);
        for (int j = 1; j <= 6; ++j) {
            const Cplx r = twiddle(fo[j], j, 26);
            V[13 + 2 * j] = fe[j] + mulMinusI(r);
            V[13 - 2 * j] = conj(fe[j] + mulPlusI(r));
        }
        return V;
    };
    plan.second = [](const CVec& P) {
        return realInverse52([&P](int k) { return k <= 26 ? P[k] : conj(P[52 - k]); });
    };
    return realInvRader(53, 1, X0, H, plan);
}

}  // namespace zdt::gen
