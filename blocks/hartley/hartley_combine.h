// HartleyCombine: the Hartley values from the half spectrum of a real
// forward arrangement, and the Hartley pair of a cosine and a sine part.
#pragma once

#include <utility>

#include "graph.h"

namespace zdt::gen {

// HartleyCombine: from X[0..floor(N/2)] (X[0] and, for even N, X[N/2] real;
// the imaginary parts with the sign of the transform) the N Hartley values
// H[0] = X[0], H[k] = Re X[k] - Im X[k], H[N-k] = Re X[k] + Im X[k],
// H[N/2] = X[N/2].
RVec hartleyCombine(const CVec& X, int n);

// Sum and difference of a cosine part C and a sine part S held as the
// Hartley pair (C + S, C - S).
inline std::pair<Real, Real> casPair(Real c, Real s) { return {c + s, c - s}; }

}  // namespace zdt::gen
