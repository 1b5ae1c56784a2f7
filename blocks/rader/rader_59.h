// The 59-point Rader arrangement with the root w59^r as a parameter
// (written out for r = 1):
// RaderStep, g = 2, r = 1 (M = 58, L = 29), run as two real
// pipelines, one on the real parts u and one on the imaginary parts v of the
// input; they meet only in the final additions.  Per pipeline s:
//   a_s[m] = s[2^m mod 59]; the first inner transform (real input, GT 2x29:
//   29 butterflies a_s[2n] +- a_s[(2n + 29) mod 58], then the nested real
//   29-point forward step on the sums and on the differences) gives A_s[0..29];
//   Y_s = s[0] - A_s[0]/58, D_s = (sqrt59/58) A_s[29] and the doubled products
//   P_s[k] = 2 A_s[k] B[k], 0 < k < 29; the even products (with Y_s) go through
//   the nested real 29-point inverse step and give E_s[n] = Re S[q_n]; the odd
//   products, turned by -i (u) or +i (v) and conjugated, with -D_u or +D_v,
//   go through the same step and give O_u[n] = Im U[q_n], O_v[n] = -Im V[q_n];
//   q_n = 29^n mod 59.  Re X[q_n] = E_u + O_v, Im X[q_n] = E_v + O_u,
//   Re X[59 - q_n] = E_u - O_v, Im X[59 - q_n] = E_v - O_u.
// The nested forward step (29 reals in, half spectrum out): Rader with g = 2
//   for the root w29^2; first transform GT 7x4 with the 7-point transforms
//   first (pairs in order 1, 2, 3); the products; the even frequencies through
//   a real inverse of length 14 (GT 2x7, the spectral pairs first, terms in the
//   order 2, 3, 1), the odd ones through an inverse odd-frequency transform
//   of length 14 (pairs k, 14 - k, rotations, two 7-point transforms).
// The nested inverse step (doubled half spectrum in, 29 reals out): Rader with
//   g = 2 for the root w29^-2; first transform split by parity (a real
//   forward of length 14, GT 2x7, and an odd-frequency forward of length 14);
//   the products; a real inverse of length 28, GT 7x4 with the 7-point
//   transforms first; output l is y[2^(1-l) mod 29].  Its orders of
//   accumulation differ between the even half and the odd halves of the two
//   pipelines in fifteen sums (the three order sets in the plan body).
#pragma once

#include "graph.h"

namespace zdt::gen {

CVec raderFiftyNine(const CVec& x, int r);

}  // namespace zdt::gen
