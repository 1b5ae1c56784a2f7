/*
 * Computes the 23-point transform through a Rader step in which the forward half keeps only bins 0
 * to 11, because real input fixes the rest by conjugation, and the output half rebuilds 22 reals
 * from them.
 */
#include "rader_23.h"

#include "butterfly.h"
#include "direct_prime.h"
#include "good_thomas.h"
#include "rader_11.h"
#include "real_vectors.h"

namespace zdt::gen {

CVec twentyTwoRealForward(const RVec& u) {
    CVec X = goodThomas(asComplex(u), 2, 11, 1, Stage::First, bf(), dp());
    return CVec(X.begin(), X.begin() + 12);  // U[0..11]; U[k], k odd < 11, is conj S_1[(11 - k)/2]
}

RVec twentyTwoRealOutput(const CVec& V) {
    CVec Z0(6), Z1(6);
    for (int k2 = 0; k2 < 6; ++k2) {
        Z0[k2] = V[2 * k2];
        int k = 11 + 2 * k2;  // (11 + 2 k2) mod 22, conjugated above 11
        Z1[k2] = k <= 11 ? V[k] : conj(V[22 - k]);
    }
    RVec W0 = elevenRealOutput(Z0[0].re, Z0, 9), W1 = elevenRealOutput(Z1[0].re, Z1, 9);
    RVec v(22);
    for (int l2 = 0; l2 < 11; ++l2) {
        // Z1 holds the odd frequencies, so moving the output index by 11 flips only W1; l2 = 6
        // fills v[12] and v[1].
        v[(2 * l2) % 22] = W0[l2] + W1[l2];
        v[(11 + 2 * l2) % 22] = W0[l2] - W1[l2];
    }
    return v;
}

CVec raderTwentyThree(const CVec& z, int r) {
    return raderStep(z, r, twentyTwoRealForward, [](const CVec& V, const FoldInfo&) { return twentyTwoRealOutput(V); });
}

Transform rader23() {
    return [](const CVec& z, int r, Stage) { return raderTwentyThree(z, r); };
}

}  // namespace zdt::gen
