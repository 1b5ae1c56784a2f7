// The real forward RaderStep of 61 (g = 2, M = 60, L = 30), from y[0..60] to
// the half spectrum X[0..30] of X[k] = sum_n y[n] w61^(r n k).
//
//   First: the arithmetic of the real forward length 60, GoodThomasStep
//   15 x 4 of the 15-point GT 3 x 5 and the 4-point CT 2 x 2.
//   Products: E0 = y0 - A0/60, E30 = (sqrt61/60) A30, the doubled 2 A[k] B[k];
//   Im P[10] and Im P[20] formed already times sin(pi/3).
//   Second: the even frequencies through the real inverse of length 30
//   (GoodThomasStep 2 x 5 x 3 from the spectrum side, the self-conjugate
//   3-point classes reading the folded parts); the odd ones through the
//   odd-frequency transform of length 30: pairs G, H = F[k] +- conj F[30 - k],
//   the twiddles e^(-i pi k/30) of H (k = 5 turned with sin(pi/3) folded in),
//   then two real-output transforms of length 15 (GT 5 x 3, 3-point stage on
//   the spectrum first) with the roots e^(+-2 pi i 8/15).
//   Output l is X[2^(-l) mod 61].
#pragma once

#include "cooley_tukey.h"
#include "folded_turn.h"
#include "real_forward_lengths.h"
#include "real_inverse_good_thomas.h"
#include "real_rader.h"
#include "real_steps.h"

namespace zdt::gen {

// The real forward length 60: GoodThomasStep 3 x 5 x 4 as 15 x 4.
inline RealTransform realForward60() { return realGoodThomas(15, 4, realForward15(), real4(), complex4()); }

inline RealRaderTransforms realRader61Transforms() {
    RealRaderTransforms plan;
    plan.foldEven = 10;
    plan.foldEvenSecond = 20;
    plan.first = [](const RVec& a) { return realForward60()(a, 1); };
    plan.even = [](const CVec& E) {
        // E[10].im and E[20].im arrive as sin(pi/3) times the doubled parts.
        SpectrumFn H = [&E](int j) {
            j = mod(j, 30);
            return j <= 15 ? E[2 * j] : conj(E[2 * (30 - j)]);
        };
        return realInvGoodThomas3(2, 5, 3, false, H, true);
    };
    plan.odd = [](const CVec& F) {
        Cplx G[15], T[15];
        for (int k = 1; k < 15; k += 2) {
            G[k] = F[k] + conj(F[30 - k]);
            const Cplx D = F[k] - conj(F[30 - k]);
            if (k == 5) {
                const FoldedTurn t = foldedTurn(D, -5, 60);  // Im T[5] arrives times sin(pi/3)
                T[k] = {t.re, t.im3};
            } else {
                T[k] = twiddle(D, k, 60);
            }
        }
        // The real-output transforms of length 15 of (Re F15; G[j] odd j,
        // conj G[15 - j] even j) with the root e^(2 pi i 8/15), and of
        // (Im F15; T) with its conjugate.
        auto spectrum = [](Real h0, const Cplx* v) {
            return SpectrumFn([h0, v](int j) {
                j = mod(j, 15);
                if (j == 0) return realC(h0);
                return j % 2 ? v[j] : conj(v[15 - j]);
            });
        };
        RVec Vp = realInvGoodThomas(5, 3, false, {}, {}, spectrum(F[15].re, G));
        RVec Wp = realInvGoodThomas(5, 3, false, {}, {}, spectrum(F[15].im, T), true);
        RVec y(30);
        for (int l = 0; l < 15; ++l) {
            const Real V = Vp[mod(8 * l, 15)], W = Wp[mod(7 * l, 15)];
            y[2 * l] = l % 2 ? -V : V;
            y[29 - 2 * l] = l % 2 ? W : -W;
        }
        return y;
    };
    return plan;
}

// The real forward RaderStep of 61 with root w61^r.
inline CVec realRader61(const RVec& y, int r = 1) { return realRader(y, r, realRader61Transforms()); }

}  // namespace zdt::gen
