#include "rader_29.h"

#include "blocks.h"
#include "four_point.h"
#include "real_output_prime.h"
#include "seven_point.h"

namespace zdt::gen {

namespace {

// The 7-point transform with root w7^4 of one column of the first inner
// transform, its sums from the left in pair order: W[0] = ((U0 + a1) + a2) + a3,
// the cosine sums from U0, the sine sums (t1 + t2) + t3, except that S(1) of a
// real column and of the real parts of a complex column is (t1 + t3) + t2 and
// the cosine sum of the imaginary parts for k2 = 2 is ((U0 + t2) + t1) + t3.
// `real` columns (k1 = 0, 2) have real values and form W[1..3] (W[7 - k] their
// conjugates).
CVec sevenFromTheLeft(const CVec& U, bool real) {
    const Ord3 o132{1, 3, 2}, o213{2, 1, 3};
    Real sr[4], si[4], dr[4], di[4];
    for (int j = 1; j <= 3; ++j) {
        sr[j] = U[j].re + U[7 - j].re;
        dr[j] = U[j].re - U[7 - j].re;
        if (!real) {
            si[j] = U[j].im + U[7 - j].im;
            di[j] = U[j].im - U[7 - j].im;
        }
    }
    CVec W(7);
    if (real) {
        W[0] = realC(zeroSum7(U[0].re, sr));
        for (int k = 1; k <= 3; ++k) {
            W[k] = {cosSum7(U[0].re, sr, 4, k), -sinSum7(dr, 4, k, k == 1 ? o132 : k123)};
            W[7 - k] = conj(W[k]);
        }
        return W;
    }
    W[0] = {zeroSum7(U[0].re, sr), zeroSum7(U[0].im, si)};
    for (int k = 1; k <= 3; ++k) {
        Cplx K{cosSum7(U[0].re, sr, 4, k), cosSum7(U[0].im, si, 4, k, k == 2 ? o213 : k123)};
        Cplx S{sinSum7(dr, 4, k, k == 1 ? o132 : k123), sinSum7(di, 4, k)};
        W[k] = K + mulMinusI(S);
        W[7 - k] = K + mulPlusI(S);
    }
    return W;
}

CVec twentyNineFirst(const RVec& u, Rader29Sums sums) {
    CVec T[7];  // T[m2][k1], k1 = 0, 1, 2
    for (int m2 = 0; m2 < 7; ++m2) {
        auto t = [&](int m1) { return u[(7 * m1 + 4 * m2) % 28]; };
        T[m2] = fourPointRealInput(t(0), t(1), t(2), t(3), 3);
    }
    CVec S[3];
    for (int k1 = 0; k1 < 3; ++k1) {
        CVec col(7);
        for (int m2 = 0; m2 < 7; ++m2) col[m2] = T[m2][k1];
        S[k1] = sums == Rader29Sums::FromFirstPositive ? directPrime(col, 4, Stage::Later)
                                                       : sevenFromTheLeft(col, k1 != 1);
    }
    CVec U(15);
    for (int k1 = 0; k1 < 3; ++k1)
        for (int k2 = 0; k2 < 7; ++k2) {
            int k = (7 * k1 + 4 * k2) % 28;
            if (k <= 14)
                U[k] = S[k1][k2];
            else if (k1 == 1)
                U[28 - k] = conj(S[k1][k2]);
            else if (k1 == 2 && k2 <= 3)
                U[28 - k] = conj(S[k1][k2]);
        }
    return U;
}

RVec twentyNineSecond(const CVec& V, Rader29Sums sums) {
    // Entry k of the half spectrum as a doubled value, conjugated above 14.
    auto at = [&](int k) { return k <= 14 ? V[k] : conj(V[28 - k]); };
    CVec Tl[4];  // Tl[l1][k2], k2 = 0..3
    for (int l1 = 0; l1 < 4; ++l1) Tl[l1].assign(4, Cplx{});
    {
        RVec T = fourPointRealOutput(V[0].re, V[7], V[14].re);
        for (int l1 = 0; l1 < 4; ++l1) Tl[l1][0] = realC(T[l1]);
    }
    for (int k2 = 1; k2 < 4; ++k2) {
        Cplx z[4];
        for (int k1 = 0; k1 < 4; ++k1) z[k1] = at((7 * k1 + 4 * k2) % 28);
        CVec T = fourPoint(z[0], z[1], z[2], z[3], 1);
        for (int l1 = 0; l1 < 4; ++l1) Tl[l1][k2] = T[l1];
    }
    RVec v(28);
    for (int l1 = 0; l1 < 4; ++l1) {
        const Assoc a = sums == Rader29Sums::FromFirstPositive ? Assoc::FromFirstPositive : Assoc::AsWritten;
        RVec y = realOutputPrime(Tl[l1][0].re, Tl[l1], 7, 4, a, a);
        for (int l2 = 0; l2 < 7; ++l2) v[(7 * l1 + 4 * l2) % 28] = y[l2];
    }
    return v;
}

}  // namespace

CVec raderTwentyNine(const CVec& z, int r, Rader29Sums sums) {
    return raderStep(
        z, r, [sums](const RVec& u) { return twentyNineFirst(u, sums); },
        [sums](const CVec& V, const FoldInfo&) { return twentyNineSecond(V, sums); });
}

Transform rader29(Rader29Sums sums) {
    return [sums](const CVec& z, int r, Stage) { return raderTwentyNine(z, r, sums); };
}

}  // namespace zdt::gen
