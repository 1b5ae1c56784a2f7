/*
 * Builds the two 28-point inner transforms of the 29-point Rader step and hands them to raderStep.
 * Both split 28 into coprime factors 4 and 7, so no twiddles are needed between the stages. The
 * first takes real samples to the half spectrum 0..14, and the second takes such a half spectrum
 * back to 28 real values.
 */
#include "rader_29.h"

#include "blocks.h"
#include "four_point.h"
#include "real_output_prime.h"

namespace zdt::gen {

namespace {

CVec twentyNineFirst(const RVec& u) {
    CVec T[7];  // T[m2][k1], k1 = 0, 1, 2
    for (int m2 = 0; m2 < 7; ++m2) {
        auto t = [&](int m1) { return u[(7 * m1 + 4 * m2) % 28]; };
        // With steps 7 and 4 in both index maps, w28^49 = w4^7 gives root exponent 3 here, and
        // w28^16 = w7^4 gives the 4 below.
        T[m2] = fourPointRealInput(t(0), t(1), t(2), t(3), 3);
    }
    CVec S[3];
    for (int k1 = 0; k1 < 3; ++k1) {
        CVec col(7);
        for (int m2 = 0; m2 < 7; ++m2) col[m2] = T[m2][k1];
        S[k1] = directPrime(col, 4, Stage::Later);
    }
    CVec U(15);
    for (int k1 = 0; k1 < 3; ++k1)
        for (int k2 = 0; k2 < 7; ++k2) {
            int k = (7 * k1 + 4 * k2) % 28;
            // Row k1 = 3 is not computed, being the conjugate of row 1: there k2 = 2 gives k = 15,
            // which sets U[13].
            if (k <= 14)
                U[k] = S[k1][k2];
            else if (k1 == 1)
                U[28 - k] = conj(S[k1][k2]);
            else if (k1 == 2 && k2 <= 3)
                U[28 - k] = conj(S[k1][k2]);
        }
    return U;
}

RVec twentyNineSecond(const CVec& V, const FoldInfo&) {
    // Entry k of the half spectrum as a doubled value, conjugated above 14.
    auto at = [&](int k) { return k <= 14 ? V[k] : conj(V[28 - k]); };
    CVec Tl[4];  // Tl[l1][k2], k2 = 0..3
    for (int l1 = 0; l1 < 4; ++l1) Tl[l1].assign(4, Cplx{});
    {
        RVec T = fourPointRealOutput(V[0].re, V[7], V[14].re);
        for (int l1 = 0; l1 < 4; ++l1) Tl[l1][0] = realC(T[l1]);
    }
    // Columns 4..6 are the conjugates of 3..1, so these suffice for a real 7-point output.
    for (int k2 = 1; k2 < 4; ++k2) {
        Cplx z[4];
        for (int k1 = 0; k1 < 4; ++k1) z[k1] = at((7 * k1 + 4 * k2) % 28);
        CVec T = fourPoint(z[0], z[1], z[2], z[3], 1);
        for (int l1 = 0; l1 < 4; ++l1) Tl[l1][k2] = T[l1];
    }
    RVec v(28);
    for (int l1 = 0; l1 < 4; ++l1) {
        RVec y = realOutputPrime(Tl[l1][0].re, Tl[l1], 7, 4, Assoc::FromFirstPositive, Assoc::FromFirstPositive);
        for (int l2 = 0; l2 < 7; ++l2) v[(7 * l1 + 4 * l2) % 28] = y[l2];
    }
    return v;
}

}  // namespace

CVec raderTwentyNine(const CVec& z, int r) {
    return raderStep(z, r, twentyNineFirst, twentyNineSecond);
}

Transform rader29() {
    return [](const CVec& z, int r, Stage) { return raderTwentyNine(z, r); };
}

}  // namespace zdt::gen
