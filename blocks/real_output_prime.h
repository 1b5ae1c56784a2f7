// The real-output block of an odd prime length p with root e^(+2 pi i rho/p)
// (the second inner transforms of the Rader steps).
#pragma once

#include <vector>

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

// The same block with the order of the terms of every cosine sum given:
// cosineOrder[j] (j = 0..h) lists the terms of y[0] (j = 0) or of C_j, 0 for
// z0 and k for the term of Z[k], accumulated strictly from the left whatever
// their signs; the sine sums S_j are associated by `sines`.
RVec realOutputPrimeOrdered(Real z0, const CVec& Z, int p, int rho, const std::vector<std::vector<int>>& cosineOrder,
                            Assoc sines = Assoc::FromFirstPositive);

}  // namespace zdt::gen
