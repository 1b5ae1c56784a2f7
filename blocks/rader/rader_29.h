// The 29-point Rader arrangement with the root w29^r as a parameter
// (written out for r = 1):
// RaderStep, p = 29, g = 2, r = 1 (M = 28, L = 14).
//   a[m] = x[2^m mod 29]; result l of the second inner transform is X[2^-l mod 29].
//   First inner transform (real input), GT 4x7: rows m2 = 0..6 of
//     t[m1] = u[(7 m1 + 4 m2) mod 28] through the 4-point transform with root
//     w4^3 = +i (h0 = t0 + t2, h1 = t0 - t2, h2 = t1 + t3, h3 = t1 - t3;
//     T[0] = h0 + h2, T[2] = h0 - h2, T[1] = h1 + i h3), then the 7-point
//     DirectPrimeDFT with root w7^4 on computed values of the columns
//     k1 = 0, 2 (real) and k1 = 1 (complex), every cosine sum from T_0;
//     U[(7 k1 + 4 k2) mod 28] = S_k1[k2] (conjugated above 14).
//   Products by the spectrum of 29 (E[14] = (sqrt29/28) P[14], F[14] = (sqrt29/28) Q[14]).
//   Second inner transform (real output), GT 4x7, the 4-point step first:
//     classes k2 = 0..3 of z[k1] = V[(7 k1 + 4 k2) mod 28] through the 4-point
//     transform with root -i (class 0 from V[0], V[14] and the doubled parts
//     of V[7]), then for l1 = 0..3 the real-output 7-point block with root
//     e^(+2 pi i 4/7); its result l2 is v[(7 l1 + 4 l2) mod 28].
// How its sums of more than two terms are associated (`Rader29Sums`):
// - `FromFirstPositive`: every sum from the left in its term order, from the
//   first term that enters with a plus sign (complex 29);
// - `FromTheLeft`: every sum strictly from the left in pair order (zero-index
//   and cosine sums from their first value, sine sums from pair 1), with three
//   exceptions, all in the first inner transform: S(1) of the two real columns
//   and the sine sum of the real parts for k2 = 1 in the complex column take
//   the pairs 1, 3, 2, and the cosine sum of the imaginary parts for k2 = 2 in
//   the complex column takes 2, 1, 3 (complex 58).
// The two orders differ only in rounding.
#pragma once

#include "transform.h"

namespace zdt::gen {

enum class Rader29Sums { FromFirstPositive, FromTheLeft };

CVec raderTwentyNine(const CVec& z, int r, Rader29Sums sums = Rader29Sums::FromFirstPositive);
Transform rader29(Rader29Sums sums = Rader29Sums::FromFirstPositive);

}  // namespace zdt::gen
