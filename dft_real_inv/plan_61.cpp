// Length 61: RaderStep (g = 2, M = 60) in real inverse form.  Reading u[m], v[m]
// from H[2^m mod 61]; first transform: even half the real-input DFT of length 30
// of u (GoodThomasStep 5x3x2, the real forward plan of length 30), odd half the
// odd-frequency transform of length 30 of v as two real-input 15-point DFTs
// (GoodThomasStep 3x5) of the alternated even- and odd-indexed values, the odd
// one rotated by e^(+2 pi i k/60), joined by butterflies; products with the
// spectrum of 61 for the root w61^-1; second transform the real inverse of
// length 60 of the length-60 plan (real_inverse_60.h); result l goes to
// x[31^l mod 61].
#include "constant_listings.h"
#include "cooley_tukey.h"
#include "real_forward_30.h"
#include "real_inv.h"
#include "real_inverse_60.h"
#include "real_inverse_rader.h"
#include "real_rader31.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 61, "RaderStep (p = 61), inner DFT 30 = GT 5x3x2 and two GT 3x5 odd halves, second transform GT 4x3x5 (real inverse)",
                  418, 762, 74, 60) {
    list5();
    list3();
    listRotations60();
    listRader(61, 1);
    RealInvRaderTransforms plan;
    plan.evenPart = [](const RVec& u) { return realInput30()(u, 1); };
    plan.oddPart = [](const RVec& v) {
        RVec e(15), o(15);
        for (int q = 0; q < 15; ++q) {
            e[q] = q % 2 ? -v[2 * q] : v[2 * q];
            o[q] = q % 2 ? -v[2 * q + 1] : v[2 * q + 1];
        }
        const CVec E = realInput15(e), O = realInput15(o);
        CVec U(31);
        for (int j = 1; j <= 7; ++j) {
            const int k = 15 - 2 * j;
            const Cplx Q = twiddle(O[j], 60 - k, 60);  // O[j] e^(+2 pi i k/60)
            U[k] = conj(E[j] + Q);
            U[30 - k] = E[j] - Q;
        }
        U[15] = E[0] + mulMinusI(O[0]);
        return U;
    };
    plan.second = [](const CVec& P) {
        return realInverse60([&P](int k) { return k <= 30 ? P[k] : conj(P[60 - k]); });
    };
    setRealOutputs(realInvRader(61, 1, re0In(), spectrumH, plan));
}

}  // namespace zdt::gen
