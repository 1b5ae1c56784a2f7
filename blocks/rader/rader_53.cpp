/*
 * Computes a 53-point transform of complex input through two inner transforms of length 52, handed
 * to raderStep as callbacks. Each inner one splits 52 into 13 times 4 by index maps alone, so no
 * twiddle factors arise between the stages. Both work on the half spectrum 0..26 and take higher
 * frequencies as conjugates.
 */
#include "rader_53.h"

#include <vector>

#include "four_point.h"
#include "rader_13.h"

namespace zdt::gen {

CVec fiftyTwoRealForward(const RVec& v) {
    CVec U[4];
    for (int c = 0; c < 4; ++c) {
        RVec uc(13);
        for (int n = 0; n < 13; ++n) uc[n] = v[(13 * c + 4 * n) % 52];
        U[c] = thirteenRealInput(uc, 4);
    }
    CVec V(27);
    std::vector<bool> set(27, false);
    for (int j = 0; j <= 6; ++j) {
        CVec T = fourPoint(U[0][j], U[1][j], U[2][j], U[3][j], 1);
        for (int k1 = 0; k1 < 4; ++k1) {
            int idx = (13 * k1 + 4 * j) % 52;
            int at = idx <= 26 ? idx : 52 - idx;
            // Only j = 0 meets a slot twice: k1 = 3 gives index 39, the conjugate of 13 already
            // stored for k1 = 1.
            if (set[at]) continue;
            V[at] = idx <= 26 ? T[k1] : conj(T[k1]);
            set[at] = true;
        }
    }
    return V;
}

RVec fiftyTwoRealOutput(const CVec& Y) {
    auto at = [&](int k) {
        k %= 52;
        return k <= 26 ? Y[k] : conj(Y[52 - k]);
    };
    CVec q0(7), q2(7), q1(13);
    for (int j = 1; j <= 6; ++j) {
        q0[j] = at(4 * j);
        q2[j] = at(26 + 4 * j);
    }
    for (int j = 0; j < 13; ++j) q1[j] = at(13 + 4 * j);
    RVec W0 = thirteenRealOutput(Y[0].re, q0, 9), W2 = thirteenRealOutput(Y[26].re, q2, 9);
    // Class 39 + 4j is the conjugate of this one; the doubled input already accounts for it.
    CVec W1 = raderThirteen(q1, 9);
    RVec y(52);
    for (int l2 = 0; l2 < 13; ++l2) {
        Real al = W0[l2] + W2[l2], be = W0[l2] - W2[l2];
        y[(4 * l2) % 52] = al + W1[l2].re;
        y[(4 * l2 + 26) % 52] = al - W1[l2].re;
        y[(4 * l2 + 13) % 52] = be - W1[l2].im;
        y[(4 * l2 + 39) % 52] = be + W1[l2].im;
    }
    return y;
}

CVec raderFiftyThree(const CVec& z, int r) {
    return raderStep(z, r, fiftyTwoRealForward, [](const CVec& V, const FoldInfo&) { return fiftyTwoRealOutput(V); });
}

}  // namespace zdt::gen
