// The 37-point Rader arrangement with the root w37^r as a parameter
// (written out for r = 1):
// RaderStep, p = 37, g = 2, r = 1 (M = 36, L = 18).
//   a[m] = x[2^m mod 37]; result l of the second inner transform is X[2^-l mod 37].
//   First inner transform (real input), GT 9x4, the 9-point transforms first:
//     for m1 = 0..3 the real-input 9-point transform with root w9^4 (CT 3x3:
//     3-point transforms with root w3 on elements 12 apart, twiddles w9^4 and
//     w9^8, 3-point transforms with root w3) of u[m2] = v[(9 m1 + 4 m2) mod 36];
//     then for k2 = 0..4 the 4-point transform with root w4 (CT 2x2) over m1;
//     W[k1] of k2 is U[(9 k1 + 4 k2) mod 36] (conjugated above 18).
//   Products by the spectrum of 37 (E[18] = (sqrt37/36) P[18], F[18] = (sqrt37/36) Q[18]).
//   Second inner transform (real output, e[l] = E[0] + (-1)^l E[18] +
//     sum_k Re(E[k] w36^-kl)), GT 4x9 with the 4-point transforms first:
//     k2 = 0: (E[0] + E[18]) +- Re E[9], (E[0] - E[18]) -+ Im E[9];
//     k2 = 1..4: the 4-point transform with root w4^-1 = i over k1 of
//     E[(9 k1 + 4 k2) mod 36]; then for l1 = 0..3 the real-output 9-point
//     transform with root w9^-4 (CT 3x3 on the spectrum side, the sin(pi/3) of
//     its last 3-point stage folded into the twiddles w9^-4 and w9^-8); its
//     output l2 is e[(9 l1 + 4 l2) mod 36].
#pragma once

#include "graph.h"

namespace zdt::gen {

CVec raderThirtySeven(const CVec& z, int r);

}  // namespace zdt::gen
