// The 31-point Rader arrangement with the root w31^r as a parameter
// (written out for r = 1):
// RaderStep, p = 31, g = 3, r = 1 (M = 30, L = 15).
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
#pragma once

#include "graph.h"

namespace zdt::gen {

CVec raderThirtyOne(const CVec& z, int r);

}  // namespace zdt::gen
