// The real-output block of an odd prime length p with root e^(+2 pi i rho/p)
// (the second inner transforms of the Rader steps).
#pragma once

#include "association.h"
#include "graph.h"

namespace zdt::gen {

// From the real z0 and the doubled parts of Z[1..h] (Z[0] unused), the p reals
// y[j] = z0 + sum_k (2Re Z[k] cos(2 pi rho k j/p) - 2Im Z[k] sin(2 pi rho k j/p)).
// y[0] = (z0 + 2Re Z[1]) + ...; for j = 1..h the cosine sum C_j (terms z0,
// k = 1..h) and the sine sum S_j (k = 1..h) are formed once, and
// y[j] = C_j - S_j, y[p - j] = C_j + S_j.  `sums` says how C_j and S_j are
// associated, `zeroSum` how y[0] is (they differ where a value arrives held
// negated).
RVec realOutputPrime(Real z0, const CVec& Z, int p, int rho, Assoc sums = Assoc::FromFirstPositive,
                     Assoc zeroSum = Assoc::AsWritten);

}  // namespace zdt::gen
