// Exact (extended precision) values of the angles the blocks use, for the
// signs of their coefficients: a block multiplies by the stored magnitude
// |cos| or |sin| and carries the sign in the operation that consumes it.
#pragma once

#include "graph.h"

namespace zdt::gen {

inline Exact piExact() { return acosq(Exact(-1)); }
// cos(2 pi m/n) and sin(2 pi m/n).
inline Exact cosExact(long m, long n) { return cosq(2 * piExact() * Exact(m) / Exact(n)); }
inline Exact sinExact(long m, long n) { return sinq(2 * piExact() * Exact(m) / Exact(n)); }
// The sign of an exact value (+1 for zero).
inline int signOf(Exact v) { return v < 0 ? -1 : 1; }
// A signed term c * v with the sign of the exact coefficient `coef`.
inline Real signedTerm(Real v, Const c, Exact coef) { return scaled(v, c, signOf(coef)); }

}  // namespace zdt::gen
