// Small blocks shared by the complex plans of lengths 57 to 64 that the
// standard blocks do not arrange the way these plans need.
#pragma once

#include <array>
#include <vector>

#include "blocks.h"
#include "graph.h"
#include "real_vectors.h"
#include "plan.h"

namespace zdt::gen::ih {

// 3-point transform with root w3 (R = 1) on computed values, the pair sum
// formed first: V0 = v0 + (v1 + v2), tau = v0 - 1/2 (v1 + v2),
// eps = sin(pi/3) (v1 - v2), V1 = tau - i eps, V2 = tau + i eps.
inline void three(const Cplx& v0, const Cplx& v1, const Cplx& v2, Const half, Const h, Cplx out[3]) {
    Cplx sg = v1 + v2;
    out[0] = v0 + sg;
    Cplx tau = v0 - sg * half, eps = (v1 - v2) * h;
    out[1] = tau + mulMinusI(eps);
    out[2] = tau + mulPlusI(eps);
}



// ---------------------------------------------------------------------------
// 7-point sums with an explicit order of their terms.  The term of pair j
// (j = 1, 2, 3) in output k of a 7-point block with root w7^r has the
// coefficient cos(2 pi e/7) or sin(2 pi e/7), e = r j k mod 7.  `ord` lists
// the pairs in the order in which they are accumulated.
using Ord3 = std::array<int, 3>;
constexpr Ord3 k123{1, 2, 3};

inline Real cos7(Real v, int e) {
    const Exact pi = acosq(Exact(-1));
    return signedTerm(v, cosC(e, 7), cosq(2 * pi * e / 7));
}
inline Real sin7(Real v, int e) {
    const Exact pi = acosq(Exact(-1));
    return signedTerm(v, sinC(e, 7), sinq(2 * pi * e / 7));
}
// ((x0 + t_a) + t_b) + t_c with the cosine coefficients; x0 may be zero
// (then the sum starts with t_a).
inline Real cosSum7(Real x0, const Real t[4], int r, int k, Ord3 ord = k123) {
    std::vector<Real> v{x0};
    for (int j : ord) v.push_back(cos7(t[j], static_cast<int>(mod(long(r) * j * k, 7))));
    return sumInOrder(v);
}
// (t_a + t_b) + t_c with the sine coefficients.
inline Real sinSum7(const Real t[4], int r, int k, Ord3 ord = k123) {
    std::vector<Real> v;
    for (int j : ord) v.push_back(sin7(t[j], static_cast<int>(mod(long(r) * j * k, 7))));
    return sumInOrder(v);
}
// ((x0 + t_a) + t_b) + t_c, the zero-index sum.
inline Real zeroSum7(Real x0, const Real t[4], Ord3 ord = k123) {
    return sumInOrder({x0, t[ord[0]], t[ord[1]], t[ord[2]]});
}

// The stored spectrum of the 29-point Rader step with root w29^2 (g = 2) and
// the six 7-point constants, listed in one place for the lengths 58 and 59.
inline void listSpectrum29() {
    literal(cosC(1, 7), "0.6234898018587335");
    literal(cosC(2, 7), "0.2225209339563144");
    literal(cosC(3, 7), "0.9009688679024191");
    literal(sinC(1, 7), "0.7818314824680298");
    literal(sinC(2, 7), "0.9749279121818236");
    literal(sinC(3, 7), "0.4338837391175581");
    literal(raderInvM(29), "0.03571428571428571");
    literal(raderSqrtP(29), "0.192327314540518");
    static const char* const lit[13][4] = {
        {"0.2104429024827267", "0.3219828698364479", "0.21044290248272673", "0.32198286983644786"},
        {"0.3298297662985413", "0.19791793485411824", nullptr, "0.19791793485411818"},
        {"0.384463442096457", "0.012126226322052493", "0.38446344209645694", "0.012126226322052486"},
        {"0.3609030660383976", "0.1330720128259635", nullptr, "0.13307201282596354"},
        {"0.13150502224471183", "0.36147698792300353", nullptr, nullptr},
        {"0.38084126020120657", "0.054028864524680344", nullptr, "0.05402886452468035"},
        {"0.3777140697119294", "0.07274108340629194", nullptr, "0.07274108340629193"},
        {"0.2786653006997481", "0.26515058713755163", "0.27866530069974804", "0.2651505871375516"},
        {"0.3603875070846735", "0.13446199615788765", nullptr, nullptr},
        {"0.2987602224736464", "0.24228395147216553", nullptr, "0.24228395147216555"},
        {"0.019970959548377194", "0.3841358411398062", "0.01997095954837718", "0.38413584113980626"},
        {"0.08413784916151361", "0.3753398540149231", "0.08413784916151365", nullptr},
        {"0.18008605375739928", "0.3398943908268515", nullptr, "0.33989439082685147"},
    };
    for (int k = 1; k <= 13; ++k) {
        literal(raderRe2(29, 2, k), lit[k - 1][0], lit[k - 1][2]);
        literal(raderIm2(29, 2, k), lit[k - 1][1], lit[k - 1][3]);
    }
}

// ---------------------------------------------------------------------------
// A complex RaderStep whose products may hold the imaginary parts of E[k]
// and F[k] (the parts that the second inner transform receives, whatever the
// parity of k) multiplied by sin(pi/3) for the frequencies in `foldK`: those
// parts are formed with sqrt(3)|Re B[k]| and sqrt(3)|Im B[k]|.  The products
// are those of the standard step otherwise (four per half spectrum and k, one
// addition or subtraction per part).  With `conjugated`, the second inner
// transform is given conj(E), conj(F) and its result l is output g^l.
inline CVec raderFolded(const CVec& y, int r, const RealForward& first, const RealOutputInverse& second,
                        const std::vector<int>& foldK, bool conjugated = false) {
    const int p = static_cast<int>(y.size());
    const int M = p - 1, L = M / 2;
    const long g = primitiveRoot(p), ginv = modInverse(g, p);
    RVec re(M), im(M);
    for (int m = 0; m < M; ++m) {
        Cplx a = y[powMod(g, m, p)];
        re[m] = a.re;
        im[m] = a.im;
    }
    CVec P = first(re), Q = first(im);
    CVec Y(p);
    Y[0] = {P[0].re + y[0].re, Q[0].re + y[0].im};
    auto B = raderSpectrum(p, r);
    CVec E(L + 1), F(L + 1);
    FoldInfo folded;
    folded.re.assign(L + 1, false);
    folded.im.assign(L + 1, false);
    Const invM = raderInvM(p);
    E[0] = realC(y[0].re - P[0].re * invM);
    F[0] = realC(y[0].im - Q[0].re * invM);
    for (int k = 1; k < L; ++k) {
        const int sig = B[k].re < 0 ? -1 : 1, tau = B[k].im < 0 ? -1 : 1;
        bool fold = false;
        for (int f : foldK) fold = fold || f == k;
        Const c = raderRe2(p, r, k), d = raderIm2(p, r, k);
        Const c3 = fold ? raderRe3(p, r, k) : c, d3 = fold ? raderIm3(p, r, k) : d;
        folded.im[k] = fold;
        // Doubled parts of X * B: re = sig c x - tau d y, im = tau d x + sig c y.
        auto reOf = [&](Cplx X, Const cc, Const dd) {
            return sumFromFirstPositive({scaled(X.re, cc, sig), scaled(X.im, dd, -tau)});
        };
        auto imOf = [&](Cplx X, Const cc, Const dd) {
            return sumFromFirstPositive({scaled(X.re, dd, tau), scaled(X.im, cc, sig)});
        };
        if (k % 2 == 0) {
            E[k] = {reOf(P[k], c, d), imOf(P[k], c3, d3)};
            F[k] = {reOf(Q[k], c, d), imOf(Q[k], c3, d3)};
        } else {  // E = i Q B, F = -i P B
            E[k] = {-imOf(Q[k], c, d), reOf(Q[k], c3, d3)};
            F[k] = {imOf(P[k], c, d), -reOf(P[k], c3, d3)};
        }
    }
    const int chi = powMod(r, L, p) == 1 ? 1 : -1;
    Const sq = raderSqrtP(p);
    if (p % 4 == 1) {
        E[L] = realC(scaled(P[L].re, sq, chi));
        F[L] = realC(scaled(Q[L].re, sq, chi));
    } else {
        E[L] = realC(scaled(Q[L].re, sq, chi));
        F[L] = realC(scaled(P[L].re, sq, -chi));
    }
    if (conjugated)
        for (int k = 1; k < L; ++k) {
            E[k] = conj(E[k]);
            F[k] = conj(F[k]);
        }
    RVec yE = second(E, folded), yF = second(F, folded);
    for (int l = 0; l < M; ++l) Y[conjugated ? powMod(g, l, p) : powMod(ginv, l, p)] = {yE[l], yF[l]};
    return Y;
}

}  // namespace zdt::gen::ih
