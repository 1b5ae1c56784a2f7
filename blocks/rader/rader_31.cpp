#include "rader_31.h"

#include "blocks.h"
#include "real_output_prime.h"
#include "real_vectors.h"

namespace zdt::gen {

namespace {

CVec thirtyOneFirst(const RVec& u) {
    CVec X = goodThomas(asComplex(u), 5, 6, 1, Stage::First, dp(), gt(3, 2, dp(), bf()));
    return CVec(X.begin(), X.begin() + 16);  // U[0..15]
}

// The 30 reals y[l] = V[0] + (-1)^l V[15] + sum_k Re(V'[k] w30^(-l k)) from V[0],
// V[15] and the doubled parts of V[1..14] (Im V[5], Im V[10] folded).
RVec thirtyOneSecond(const CVec& V, const FoldInfo&) {
    const Const half = cosC(1, 3);
    // Entry k of the spectrum, conjugated above 15.
    auto at = [&](int k) { return k <= 15 ? V[k] : conj(V[30 - k]); };
    CVec G[3][2];  // G[k1][k3][l2]
    // k1 = 0: real groups.
    {
        Real t = V[0].re - V[10].re * half;
        G[0][0] = {realC(V[0].re + V[10].re), realC(t - V[10].im), realC(t + V[10].im)};
        Real t5 = V[15].re - V[5].re * half;
        G[0][1] = {realC(V[15].re + V[5].re), realC(t5 + V[5].im), realC(t5 - V[5].im)};
    }
    for (int k1 = 1; k1 < 3; ++k1)
        for (int k3 = 0; k3 < 2; ++k3) {
            CVec h(3);
            for (int k2 = 0; k2 < 3; ++k2) h[k2] = at((6 * k1 + 10 * k2 + 15 * k3) % 30);
            G[k1][k3] = directPrime(h, 2, Stage::Later);  // root w3^2 = w3^-1
        }
    RVec y(30);
    for (int l2 = 0; l2 < 3; ++l2) {
        RVec H[2];
        for (int k3 = 0; k3 < 2; ++k3)
            H[k3] = realOutputPrime(G[0][k3][l2].re, {Cplx{}, G[1][k3][l2], G[2][k3][l2]}, 5, 1,
                                        Assoc::AsWritten);
        for (int l1 = 0; l1 < 5; ++l1) {
            y[(6 * l1 + 10 * l2) % 30] = H[0][l1] + H[1][l1];
            y[(6 * l1 + 10 * l2 + 15) % 30] = H[0][l1] - H[1][l1];
        }
    }
    return y;
}

// The step itself, the imaginary parts at k = 5 (odd: Im E'[5] = Re(2B Q),
// Im F'[5] = -Re(2B P)) and k = 10 (even: Im E'[10] = Im(2B P),
// Im F'[10] = Im(2B Q)) formed with sqrt(3)|Re B[k]| and sqrt(3)|Im B[k]|.

}  // namespace

CVec raderThirtyOne(const CVec& z, int r) {
    RaderOptions opt;
    opt.fold = true;
    opt.foldIm = true;
    return raderStep(z, r, thirtyOneFirst, thirtyOneSecond, opt);
}

}  // namespace zdt::gen
