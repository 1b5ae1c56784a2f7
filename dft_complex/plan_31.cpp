// Length 31: RaderStep, p = 31, g = 3, r = 1 (M = 30, L = 15).
//   a[m] = x[3^m mod 31]; result l of the second inner transform is X[21^l mod 31].
//   First inner transform (real input), GT 5x3x2 on m = (6 m1 + 10 m2 + 15 m3) mod 30,
//     every factor with its unrotated root: six 5-point DirectPrimeDFTs over m1
//     on the reordered source parts (a first stage: the cosine sums whose first
//     pair enters with a plus sign add the centre last), the 3-point transforms
//     over m2 on computed values, the butterflies over m3; only the half
//     spectrum U[0..15] is kept (the conjugate values cost nothing).
//   Products by the spectrum of 31 (E[15] = (sqrt31/30) Q[15], F[15] = -(sqrt31/30) P[15]);
//     at k = 5 and 10 the imaginary parts are formed already multiplied by
//     sin(pi/3), with the folded sqrt(3)|Re B[k]| and sqrt(3)|Im B[k]|.
//   Second inner transform (real output), the same maps from the spectrum side,
//     3-point transforms (root w3^-1) over k2 first, for k1 = 0, 1, 2 and
//     k3 = 0, 1: the two real groups of k1 = 0 from E[0], V[10] and E[15], V[5]
//     take the folded imaginary parts without a multiplication; then the
//     real-output 5-point transforms (root w5^-1) over k1, each cosine sum from
//     the index-0 value as written; then the butterflies over k3.
#include "constant_listings.h"
#include "plan.h"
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
CVec thirtyOneStep(const CVec& y) {
    RaderOptions opt;
    opt.fold = true;
    opt.foldIm = true;
    return raderStep(y, 1, thirtyOneFirst, thirtyOneSecond, opt);
}

}  // namespace

ZDT_PLAN(Complex, 31, "Rader(31), g = 3; first inner DFT 30 = GT 5x3x2, second inner DFT 30 = GT 3x5x2, "
                     "folded at k = 5, 10",
                 384, 692, 40) {
    constexpr int p = 31;
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");  // cos(2pi/5)
    literal(cosC(2, 5), "0.8090169943749475");                        // |cos(4pi/5)|
    literal(sinC(1, 5), "0.9510565162951535");                        // sin(2pi/5)
    literal(sinC(2, 5), "0.5877852522924731");                        // sin(4pi/5)
    list3();
    literal(raderInvM(p), "0.03333333333333333");                     // 1/30
    literal(raderRe2(p, 1, 1), "0.36903542566078668");
    literal(raderIm2(p, 1, 1), "0.039882732919645308");
    literal(raderRe2(p, 1, 2), "0.3711833750943932");
    literal(raderIm2(p, 1, 2), "0.00082451883712574383", "0.00082451883712577982");
    literal(raderRe2(p, 1, 3), "0.31134062892750342");
    literal(raderIm2(p, 1, 3), "0.20210094150400285");
    literal(raderRe2(p, 1, 4), "0.057732967694591485");
    literal(raderIm2(p, 1, 4), "0.36666699090448956");
    literal(raderRe2(p, 1, 5), "0.26685240283098827");
    literal(raderIm2(p, 1, 5), "0.25800692409527648");
    literal(raderRe2(p, 1, 6), "0.30349444463155195");
    literal(raderIm2(p, 1, 6), "0.21370283071490567");
    literal(raderRe2(p, 1, 7), "0.031416009621091305");
    literal(raderIm2(p, 1, 7), "0.36985241937462743");
    literal(raderRe2(p, 1, 8), "0.22434412781271779");
    literal(raderIm2(p, 1, 8), "0.29571521789337918");
    literal(raderRe2(p, 1, 9), "0.12276133942171241");
    literal(raderIm2(p, 1, 9), "0.35029620511956006");
    literal(raderRe2(p, 1, 10), "0.34172056927689409");
    literal(raderIm2(p, 1, 10), "0.1449304326594425");
    literal(raderRe2(p, 1, 11), "0.36769149517109873");
    literal(raderIm2(p, 1, 11), "0.050801005468589573");
    literal(raderRe2(p, 1, 12), "0.34843862350987381");
    literal(raderIm2(p, 1, 12), "0.127938670558679");
    literal(raderRe2(p, 1, 13), "0.059213122397304592");
    literal(raderIm2(p, 1, 13), "0.36643087194413576");
    literal(raderRe2(p, 1, 14), "0.18536257780875892");
    literal(raderIm2(p, 1, 14), "0.3215874570406464");
    literal(raderSqrtP(p), "0.1855921454276674");  // sqrt(31)/30
    literal(raderIm3(p, 1, 10), "0.12551343646454707");
    literal(raderRe3(p, 1, 10), "0.2959386939894704");
    literal(raderRe3(p, 1, 5), "0.23110095991255428");
    literal(raderIm3(p, 1, 5), "0.2234405506187928");
    setOutputs(thirtyOneStep(inputs()));
}

}  // namespace zdt::gen
