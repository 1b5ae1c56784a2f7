/*
 * Supplies the length-42 inner transforms of the 43-point Rader step, factored as 7, 3 and 2. The
 * forward direction runs 7-point, 3-point and two-point stages and leaves bins 0 to 21; the output
 * direction runs them in reverse. Both work on the frequencies in kGroups alone, because each
 * remaining bin up to 21 is the mirror 21 - k of a listed one. The output direction has separate
 * variants for the E and F spectra.
 */
#include "rader_43.h"

#include "blocks.h"

namespace zdt::gen {

namespace {

// The eleven frequencies at which the 3-point stage works, by kappa = k mod 7,
// in the order k = 0, 1, 2 (mod 3).
const int kGroups[4][3] = {{0, 7, -1}, {15, 1, 8}, {9, 16, 2}, {3, 10, 17}};

CVec fortyThreeFirst(const RVec& r) {
    DirectPrimeOptions opt;
    opt.sineOrder = {{1, 2, 3}, {1, 2, 3}, {1, 3, 2}};
    CVec V[3][2];  // V[q][h][kappa], kappa = 0..3
    for (int q = 0; q < 3; ++q)
        for (int h = 0; h < 2; ++h) {
            CVec y(7);
            for (int j = 0; j < 7; ++j) y[j] = realC(r[(6 * j + 14 * q + 21 * h) % 42]);
            CVec Yr = directPrime(y, 6, Stage::First, opt);
            V[q][h].assign(4, Cplx{});
            // Root w7^6 is the inverse of w7, so reading output 7 - kappa gives the plain-root
            // value at kappa.
            for (int kappa = 0; kappa < 4; ++kappa) V[q][h][kappa] = Yr[(7 - kappa) % 7];
        }
    CVec S[2];
    for (int h = 0; h < 2; ++h) {
        S[h].assign(42, Cplx{});
        for (int kappa = 0; kappa < 4; ++kappa) {
            CVec Z = directPrime({V[0][h][kappa], V[1][h][kappa], V[2][h][kappa]}, 1, Stage::Later);
            for (int i = 0; i < 3; ++i)
                if (kGroups[kappa][i] >= 0) S[h][kGroups[kappa][i]] = Z[i];
        }
    }
    CVec R(22);
    for (auto& g : kGroups)
        for (int k : g) {
            // The -1 slot would be k = 14, which is reached as the mirror of 7.
            if (k < 0) continue;
            Cplx sum = S[0][k] + S[1][k], diff = S[0][k] - S[1][k];
            // Here `even` is bin k and `odd` is bin k + 21, whatever the parity of k. For k = 15
            // the difference goes to R[15], and the sum is bin 36, stored conjugated in R[6].
            Cplx even = k % 2 ? diff : sum, odd = k % 2 ? sum : diff;
            R[k] = even;               // S_0[k] + (-1)^k S_1[k]
            if (k == 0)
                R[21] = odd;
            else
                R[21 - k] = conj(odd);  // R[k + 21] = conj R[21 - k]
        }
    R[0] = realC(R[0].re);
    R[21] = realC(R[21].re);
    return R;
}

RVec fortyThreeSecond(const CVec& D, bool isE) {
    const Const c1 = cosC(1, 7), c2 = cosC(2, 7), c3 = cosC(3, 7);
    const Const s1 = sinC(1, 7), s2 = sinC(2, 7), s3 = sinC(3, 7);
    const Const half = cosC(1, 3), s60 = sinC(1, 3);
    // Butterflies.
    CVec G[2];
    G[0].assign(22, Cplx{});
    G[1].assign(22, Cplx{});
    G[0][0] = realC(D[0].re + D[21].re);
    G[1][0] = realC(D[0].re - D[21].re);
    for (auto& g : kGroups)
        for (int k : g) {
            // Bins 0 and 21 are real and were combined above, so k = 0 must not pass through the
            // conjugate pairing.
            if (k <= 0) continue;
            G[0][k] = D[k] + conj(D[21 - k]);
            G[1][k] = D[k] - conj(D[21 - k]);
        }
    // 3-point transforms: W[q][h][kappa].
    CVec W[3][2];
    for (int q = 0; q < 3; ++q)
        for (int h = 0; h < 2; ++h) W[q][h].assign(4, Cplx{});
    for (int h = 0; h < 2; ++h) {
        // Block h = 1 sits 21 positions further on, which multiplies frequency k by (-1)^k; the
        // sign is applied here so that the 3-point stage sees plain inputs.
        auto signedG = [&](int k) { return (h && k % 2) ? -G[h][k] : G[h][k]; };
        for (int kappa = 1; kappa < 4; ++kappa) {
            CVec Z = directPrime({signedG(kGroups[kappa][0]), signedG(kGroups[kappa][1]), signedG(kGroups[kappa][2])}, 2,
                                 Stage::Later);
            for (int q = 0; q < 3; ++q) W[q][h][kappa] = Z[q];
        }
        Real g0 = G[h][0].re;
        Cplx om = h ? -G[h][7] : G[h][7];
        Real tau = g0 - om.re * half, mu = om.im * s60;
        W[0][h][0] = realC(g0 + om.re);
        W[1][h][0] = realC(tau - mu);
        W[2][h][0] = realC(tau + mu);
    }
    // Real-output 7-point transforms.
    RVec y(42);
    for (int q = 0; q < 3; ++q)
        for (int h = 0; h < 2; ++h) {
            const CVec& w = W[q][h];
            Real w0 = w[0].re;
            Real r1 = w[1].re, r2 = w[2].re, r3 = w[3].re;
            Real i1 = w[1].im, i2 = w[2].im, i3 = w[3].im;
            Real yj[7];
            yj[0] = sumInOrder({w0, r1, r2, r3});
            Real g1 = sumInOrder({w0, r1 * c1, -(r2 * c2), -(r3 * c3)});
            // Angle multiples reduce mod 7 and the signs are written out: for output 2, frequency
            // 3 gives 6, which has the cosine of 1 and the opposite sine, hence + c1 here and - s1
            // in e2.
            Real g2 = sumInOrder({w0, -(r1 * c2), -(r2 * c3), r3 * c1});
            Real g3 = sumInOrder({w0, -(r1 * c3), r2 * c1, -(r3 * c2)});
            Real e1 = sumInOrder({i1 * s1, i2 * s2, i3 * s3});
            Real e2 = sumInOrder({i1 * s2, -(i2 * s3), -(i3 * s1)});
            Real e3 = sumInOrder({i1 * s3, -(i2 * s1), i3 * s2});
            // These three overrides change only the order of addition, and so the rounding; the
            // terms and signs stay the same.
            if (isE && q == 1 && h == 0) e1 = sumInOrder({i1 * s1, i3 * s3, i2 * s2});
            if (isE && q == 1 && h == 1) e3 = sumInOrder({i1 * s3, i3 * s2, -(i2 * s1)});
            if (!isE && q == 1 && h == 0) e2 = sumInOrder({i1 * s2, -(i3 * s1), -(i2 * s3)});
            // Re(w e^(+i t)) is re cos t - im sin t, so output j subtracts the sine sum and output
            // 7 - j adds it.
            yj[1] = g1 - e1;
            yj[6] = g1 + e1;
            yj[2] = g2 - e2;
            yj[5] = g2 + e2;
            yj[3] = g3 - e3;
            yj[4] = g3 + e3;
            for (int j = 0; j < 7; ++j) y[(6 * j + 14 * q + 21 * h) % 42] = yj[j];
        }
    return y;
}

}  // namespace

CVec raderFortyThree(const CVec& z, int r) {
    return raderStep(
        z, r, fortyThreeFirst, [](const CVec& E, const FoldInfo&) { return fortyThreeSecond(E, true); },
        [](const CVec& F, const FoldInfo&) { return fortyThreeSecond(F, false); });
}

}  // namespace zdt::gen
