// The spectrum of a Rader step and the constants stored from it.
//
// For an odd prime p with primitive root g, M = p - 1 and root exponent r,
// B[k] = (1/M) sum_m w_p^(r g^-m) e^(-2 pi i m k/M), k = 0..M-1.
#pragma once

#include <vector>

#include "graph.h"

namespace zdt::gen {

struct ExactComplex {
    Exact re, im;
};
// The spectrum B[k] of p for root exponent r, k = 0..M-1, in extended precision.
std::vector<ExactComplex> raderSpectrum(int p, int r);
// The sign (+1 or -1) of a part of the spectrum, carried by the operation that
// consumes the product by its stored magnitude.
inline int signOf(Exact v) { return v < 0 ? -1 : 1; }

// The constants of the step (the stored form): 1/M, sqrt(p)/M, 2|Re B[k]|, 2|Im B[k]|,
// and the folded sqrt(3)|Re B[k]|, sqrt(3)|Im B[k]|.
Const raderInvM(int p);
Const raderSqrtP(int p);
Const raderRe2(int p, int r, int k);
Const raderIm2(int p, int r, int k);
Const raderRe3(int p, int r, int k);
Const raderIm3(int p, int r, int k);

}  // namespace zdt::gen
