/*
 * Evaluates the Rader spectrum directly in extended precision and turns its values into labelled
 * graph constants. The constants hold magnitudes only, so a caller must take the signs from the
 * spectrum for the same p, r and k. Each per-k constant recomputes the whole spectrum.
 */
#include "rader_spectrum.h"

#include <string>

#include "integers.h"

namespace zdt::gen {

std::vector<ExactComplex> raderSpectrum(int p, int r) {
    const int M = p - 1;
    const long g = primitiveRoot(p), ginv = modInverse(g, p);
    const Exact pi = acosq(Exact(-1));
    std::vector<ExactComplex> B(M);
    for (int k = 0; k < M; ++k) {
        Exact re = 0, im = 0;
        for (int m = 0; m < M; ++m) {
            // For r not divisible by p, x takes each of 1..p-1 once. Reducing m*k mod M keeps the
            // angle below two turns, which preserves precision.
            long x = mod(long(r) * powMod(ginv, m, p), p);
            // w_p^x * e^(-2 pi i m k / M)
            Exact ang = -2 * pi * (Exact(x) / Exact(p) + Exact(long(m) * k % M) / Exact(M));
            re += cosq(ang);
            im += sinq(ang);
        }
        B[k] = {re / M, im / M};
    }
    return B;
}

namespace {
std::string spectrumName(int p, int r, int k) {
    return "B_" + std::to_string(p) + (r == 1 ? "" : "^" + std::to_string(r)) + "[" + std::to_string(k) + "]";
}
Exact magnitude(Exact v) { return v < 0 ? -v : v; }
}  // namespace

// This is |B[0]|: the nontrivial p-th roots of unity sum to -1.
Const raderInvM(int p) { return exactC(1 / Exact(p - 1), "1/" + std::to_string(p - 1)); }
// This is |B[L]|, a quadratic Gauss sum over M. For p = 3, r = 1: B[1] = (w - w^2)/2 = -i
// sqrt(3)/2.
Const raderSqrtP(int p) {
    return exactC(sqrtq(Exact(p)) / Exact(p - 1), "sqrt(" + std::to_string(p) + ")/" + std::to_string(p - 1));
}
Const raderRe2(int p, int r, int k) {
    return exactC(2 * magnitude(raderSpectrum(p, r).at(k).re), "2|Re " + spectrumName(p, r, k) + "|");
}
Const raderIm2(int p, int r, int k) {
    return exactC(2 * magnitude(raderSpectrum(p, r).at(k).im), "2|Im " + spectrumName(p, r, k) + "|");
}
// sqrt(3)|Re B[k]| and sqrt(3)|Im B[k]| are the FoldedConstants sin(pi/3) x 2|Re B[k]|
// and sin(pi/3) x 2|Im B[k]|: their literals are the stored products.
Const raderRe3(int p, int r, int k) {
    const Exact v = magnitude(raderSpectrum(p, r).at(k).re);
    Const c = exactC(sqrtq(Exact(3.0)) * v, "sqrt(3)|Re " + spectrumName(p, r, k) + "|");
    markFolded(c, sqrtq(Exact(3.0)) / 2, 2 * v);
    return c;
}
Const raderIm3(int p, int r, int k) {
    const Exact v = magnitude(raderSpectrum(p, r).at(k).im);
    Const c = exactC(sqrtq(Exact(3.0)) * v, "sqrt(3)|Im " + spectrumName(p, r, k) + "|");
    markFolded(c, sqrtq(Exact(3.0)) / 2, 2 * v);
    return c;
}

}  // namespace zdt::gen
