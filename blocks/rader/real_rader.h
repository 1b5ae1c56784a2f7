// RaderStep in real forward form: the frame of the step (reading, the first
// transform, products by the spectrum of the prime, the even and odd parts,
// writing the half spectrum); the inner transforms of each prime are in the
// real_rader<p>.h files.
#pragma once

#include <functional>
#include <stdexcept>

#include "blocks.h"
#include "graph.h"

namespace zdt::gen {

// The real forward RaderStep of a prime p with root exponent r, from
// y[0..p-1] to X[0..L] of X[k] = sum_n y[n] w_p^(r n k).
//  first: the half spectrum A[0..L] of a[m] = y[g^m mod p];
//  even:  from E[0..L] (E[0] and, for even L, E[L] real; entries of odd k
//         unused) the L values y_E[l];
//  odd:   from F[0..L] (for odd L F[L] real; entries of even k unused) the
//         L values y_F[l].
// foldEven: the even k whose Im P[k] is formed as sin(pi/3) Im P[k] with the
// stored sqrt(3)|Re B[k]|, sqrt(3)|Im B[k]|; foldOdd likewise the odd k whose
// Re P[k] is formed as sin(pi/3) Re P[k] (so Im F[k] arrives as
// -sin(pi/3) Re P[k]).  -1: no fold.
struct RealRaderTransforms {
    std::function<CVec(const RVec&)> first;
    std::function<RVec(const CVec&)> even, odd;
    int foldEven = -1, foldOdd = -1;
    int foldEvenSecond = -1;  // a second even k folded as foldEven
};

inline CVec realRader(const RVec& y, int r, const RealRaderTransforms& plan) {
    const int p = static_cast<int>(y.size());
    const int M = p - 1, L = M / 2;
    const long g = primitiveRoot(p), ginv = modInverse(g, p);
    RVec a(M);
    for (int m = 0; m < M; ++m) a[m] = y[powMod(g, m, p)];
    CVec A = plan.first(a);
    if (static_cast<int>(A.size()) < L + 1) throw std::logic_error("Rader first transform too short");
    CVec X(L + 1);
    X[0] = realC(y[0] + A[0].re);
    auto B = raderSpectrum(p, r);
    CVec E(L + 1), F(L + 1);
    E[0] = realC(y[0] - A[0].re * raderInvM(p));
    for (int k = 1; k < L; ++k) {
        const int sig = B[k].re < 0 ? -1 : 1, tau = B[k].im < 0 ? -1 : 1;
        Const c = raderRe2(p, r, k), d = raderIm2(p, r, k);
        Const cr = c, dr = d, ci = c, di = d;
        if (k == plan.foldEven || k == plan.foldEvenSecond) ci = raderRe3(p, r, k), di = raderIm3(p, r, k);
        if (k == plan.foldOdd) cr = raderRe3(p, r, k), dr = raderIm3(p, r, k);
        Real reP = sumFromFirstPositive({scaled(A[k].re, cr, sig), scaled(A[k].im, dr, -tau)});
        Real imP = sumFromFirstPositive({scaled(A[k].im, ci, sig), scaled(A[k].re, di, tau)});
        if (k % 2 == 0) E[k] = {reP, imP};
        else F[k] = {imP, -reP};
    }
    const int chi = powMod(r, L, p) == 1 ? 1 : -1;
    if (p % 4 == 1) E[L] = realC(scaled(A[L].re, raderSqrtP(p), chi));
    else F[L] = realC(scaled(A[L].re, raderSqrtP(p), -chi));
    RVec yE = plan.even(E), yF = plan.odd(F);
    if (static_cast<int>(yE.size()) != L || static_cast<int>(yF.size()) != L)
        throw std::logic_error("Rader second transform of the wrong length");
    for (int l = 0; l < L; ++l) {
        long j = powMod(ginv, l, p);
        if (j <= L) X[j] = {yE[l], yF[l]};
        else X[p - j] = {yE[l], -yF[l]};
    }
    return X;
}

}  // namespace zdt::gen
