/*
 * Builds a prime-length DFT as a cyclic convolution of length M = p - 1. The inputs are read in
 * the order of powers of g, and their real and imaginary parts are transformed separately.
 * Multiplying by the spectrum gives one half spectrum for the real parts of the outputs and one
 * for the imaginary parts. Each is inverted to M reals, which are written back in the order of
 * inverse powers.
 */
#include "rader_step.h"

#include <stdexcept>

#include "integers.h"

namespace zdt::gen {

namespace {
// A part that is exactly zero comes out of the summation as rounding residue, hence a tolerance.
bool isZero(Exact v) { return v < Exact(1e-30) && v > -Exact(1e-30); }
}  // namespace

RaderProducts raderProducts(const CVec& P, const CVec& Q, Cplx y0, int p, int r, const RaderOptions& opt) {
    const int M = p - 1, L = M / 2;
    if (static_cast<int>(P.size()) != L + 1 || static_cast<int>(Q.size()) != L + 1)
        throw std::logic_error("Rader half spectra of the wrong length");
    auto B = raderSpectrum(p, r);
    RaderProducts out;
    out.E.assign(L + 1, Cplx{});
    out.F.assign(L + 1, Cplx{});
    out.folded.re.assign(L + 1, false);
    out.folded.im.assign(L + 1, false);
    Const invM = raderInvM(p);
    // B[0] is -1/M, hence the minus sign. Adding y0 to entry 0 alone adds it to each of the M
    // outputs.
    out.E[0] = realC(y0.re - P[0].re * invM);
    out.F[0] = realC(y0.im - Q[0].re * invM);
    for (int k = 1; k < L; ++k) {
        if (isZero(B[k].re) || isZero(B[k].im)) throw std::logic_error("Rader spectrum with a vanishing part");
        const int sig = signOf(B[k].re), tau = signOf(B[k].im);
        // For p = 13 these are k = 2 and 4; for p = 7 they are 1 and 2, so with foldIm k = 1 folds
        // through reOf and k = 2 through imOf.
        const bool foldHere = opt.fold && M % 6 == 0 && (k == M / 6 || k == M / 3);
        Const c = raderRe2(p, r, k), d = raderIm2(p, r, k);
        Const cRe = c, dRe = d, cIm = c, dIm = d;
        if (foldHere) {
            Const c3 = raderRe3(p, r, k), d3 = raderIm3(p, r, k);
            // For odd k the parts of X * B change places in E and F (below), so
            // the part to fold comes from the other formula.
            if (opt.foldIm == (k % 2 == 1)) {
                cRe = c3;
                dRe = d3;
            } else {
                cIm = c3;
                dIm = d3;
            }
            (opt.foldIm ? out.folded.im : out.folded.re)[k] = true;
        }
        // Doubled parts of X * B with X = (x, y): re = sig*c*x - tau*d*y, im = tau*d*x + sig*c*y.
        auto reOf = [&](Cplx X) { return sumFromFirstPositive({scaled(X.re, cRe, sig), scaled(X.im, dRe, -tau)}); };
        auto imOf = [&](Cplx X) { return sumFromFirstPositive({scaled(X.re, dIm, tau), scaled(X.im, cIm, sig)}); };
        // Since g^L = -1 mod p, shifting m by L conjugates the root. Even k of B therefore come
        // from the cosines and odd k from the sines, whose factor i crosses P and Q.
        if (k % 2 == 0) {
            out.E[k] = {reOf(P[k]), imOf(P[k])};
            out.F[k] = {reOf(Q[k]), imOf(Q[k])};
        } else {
            // E = i*Q*B, F = -i*P*B.
            out.E[k] = {-imOf(Q[k]), reOf(Q[k])};
            out.F[k] = {imOf(P[k]), -reOf(P[k])};
        }
    }
    // Euler's criterion: chi is +1 if r is a square mod p, else -1, and it multiplies B[L]. For p
    // = 5, r = 2: 2^2 = 4, so chi = -1.
    const int chi = powMod(r, L, p) == 1 ? 1 : -1;
    Const sq = raderSqrtP(p);
    // L is even exactly when p mod 4 is 1, so entry L follows the same crossing rule. It is its
    // own mirror and is not doubled.
    if (p % 4 == 1) {
        out.E[L] = realC(scaled(P[L].re, sq, chi));
        out.F[L] = realC(scaled(Q[L].re, sq, chi));
    } else {
        out.E[L] = realC(scaled(Q[L].re, sq, chi));
        out.F[L] = realC(scaled(P[L].re, sq, -chi));
    }
    return out;
}

// Multiplies directly, without the crossing that raderProducts applies at odd k.
Cplx raderDoubledProduct(Cplx z, int p, int r, int k, bool foldIm) {
    auto B = raderSpectrum(p, r);
    const int sig = signOf(B[k].re), tau = signOf(B[k].im);
    Const c = raderRe2(p, r, k), d = raderIm2(p, r, k);
    Const ci = foldIm ? raderRe3(p, r, k) : c, di = foldIm ? raderIm3(p, r, k) : d;
    return {sumFromFirstPositive({scaled(z.re, c, sig), scaled(z.im, d, -tau)}),
            sumFromFirstPositive({scaled(z.re, di, tau), scaled(z.im, ci, sig)})};
}

CVec raderStep(const CVec& y, int r, const RealForward& first, const RealOutputInverse& second,
               const RaderOptions& opt) {
    return raderStep(y, r, first, second, second, opt);
}

CVec raderStep(const CVec& y, int r, const RealForward& first, const RealOutputInverse& secondOfRe,
               const RealOutputInverse& secondOfIm, const RaderOptions& opt) {
    const int p = static_cast<int>(y.size());
    const int M = p - 1, L = M / 2;
    const long g = primitiveRoot(p), ginv = modInverse(g, p);
    RVec re(M), im(M);
    for (int m = 0; m < M; ++m) {
        // Powers of g never reach index 0, so y[0] is handled separately.
        Cplx a = y[powMod(g, m, p)];
        re[m] = a.re;
        im[m] = a.im;
    }
    CVec P = first(re), Q = first(im);
    CVec Y(p);
    Y[0] = {P[0].re + y[0].re, Q[0].re + y[0].im};
    RaderProducts pr = raderProducts(P, Q, y[0], p, r, opt);
    // Conjugating the half spectrum of a real sequence reverses it cyclically, so the write order
    // below must change with it. Entries 0 and L are real already.
    if (opt.conjugatedReading)
        for (int k = 1; k < L; ++k) {
            pr.E[k] = conj(pr.E[k]);
            pr.F[k] = conj(pr.F[k]);
        }
    RVec yE = secondOfRe(pr.E, pr.folded), yF = secondOfIm(pr.F, pr.folded);
    if (static_cast<int>(yE.size()) != M || static_cast<int>(yF.size()) != M)
        throw std::logic_error("Rader second transform of the wrong length");
    for (int l = 0; l < M; ++l) {
        // With p = 5 and g = 2, result 1 goes to Y[3], or to Y[2] in the conjugated reading.
        long idx = opt.conjugatedReading ? powMod(g, l, p) : powMod(ginv, l, p);
        Y[idx] = {yE[l], yF[l]};
    }
    return Y;
}

}  // namespace zdt::gen
