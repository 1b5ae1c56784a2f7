// Length 59: RaderStep (g = 2, M = 58) in real inverse form.  Reading u[m], v[m]
// from H[2^m mod 59], m = 0..28; first transform: the real forward 29-point
// Rader step (root w29, real_rader29.h) of u and of the alternated v,
// A[2 j] = S1[j], A[29 - 2 j] = i conj S2[j]; products with the spectrum of 59
// for the root w59^-1; second transform the real inverse of length 58 as
// GoodThomasStep 2x29 with the butterflies first, Z0,1[0] = P[0] +- P[29],
// Z0,1[k] = P[2k] +- conj P[29 - 2k], each through the 29-point real inverse
// Rader step with root w29^-2, y[(29 l1 + 2 l2) mod 58] = z_l1[l2]; result l goes
// to x[30^l mod 59].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_rader.h"
#include "real_rader29.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 59, "RaderStep (p = 59), first transform two real forward 29-point Rader steps, second transform GT 2x29 of two 29-point real inverse Rader steps",
         954, 1340, 116, 58) {
    listRader(59, 1);
    list7();
    listRader(29, 1);
    listRaderPairs(29, 2);
    RealInvRaderTransforms plan;
    plan.evenPart = [](const RVec& u) { return realRader29(u, 1); };
    plan.oddPart = [](const RVec& v) {
        RVec s(29);
        for (int m = 0; m < 29; ++m) s[m] = m % 2 ? -v[m] : v[m];
        const CVec S = realRader29(s, 1);
        CVec V(30);
        for (int j = 0; j <= 14; ++j) V[29 - 2 * j] = conj(S[j]);
        return V;
    };
    plan.second = [](const CVec& P) {
        RVec y(58);
        for (int l1 = 0; l1 < 2; ++l1) {
            CVec Z(15);
            Z[0] = realC(l1 ? P[0].re - P[29].re : P[0].re + P[29].re);
            for (int k = 1; k <= 14; ++k) Z[k] = l1 ? P[2 * k] - conj(P[29 - 2 * k]) : P[2 * k] + conj(P[29 - 2 * k]);
            const RVec z = realInvRader29(2, Z[0].re, [&Z](int k) { return k <= 14 ? Z[k] : conj(Z[29 - k]); });
            for (int l2 = 0; l2 < 29; ++l2) y[(29 * l1 + 2 * l2) % 58] = z[l2];
        }
        return y;
    };
    setRealOutputs(realInvRader(59, 1, re0In(), spectrumH, plan));
}

}  // namespace zdt::gen
