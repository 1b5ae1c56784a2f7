// The 43-point Rader arrangement with the root w43^r as a parameter
// (written out for r = 1):
// RaderStep, p = 43, g = 3, r = 1 (M = 42, L = 21).
//   a[m] = x[3^m mod 43]; result l of the second inner transform is X[3^-l mod 43].
//   First inner transform (real input), GT 7x3x2 on the positions
//     m = (6 j + 14 q + 21 h) mod 42 (block (q, h) = one residue class mod 6):
//     - six real-input 7-point transforms with the root w7^6 (source values:
//       V[0] = ((a1 + a2) + a3) + y0 and the cosine sums with a positive first
//       coefficient take y0 last); V[kappa] = sum_j y_j w7^(j kappa),
//       kappa = 0..3, is output 7 - kappa of the rotated block; the sine sum
//       of kappa = 3 takes its terms in the order d1, d3, d2;
//     - for h = 0, 1 and kappa = 0..3 the 3-point transform with the plain
//       root over q: S_h[k] for the k = kappa (mod 7) of the frequency groups
//       {0, 7}, {15, 1, 8}, {9, 16, 2}, {3, 10, 17} (k mod 3 = output index);
//     - butterflies S_0[k] +- S_1[k]: R[k] = S_0[k] + (-1)^k S_1[k],
//       conj R[21 - k] = S_0[k] - (-1)^k S_1[k].
//   Products by the spectrum of 43 (E[21] = (sqrt43/42) Q[21], F[21] = -(sqrt43/42) P[21]).
//   Second inner transform (real output), the same step in the opposite order:
//     - butterflies G_0[k], G_1[k] = D[k] +- conj D[21 - k] (G_h[0] = Y[0] +- Y[21]);
//     - 3-point transforms with the root e^(+2 pi i/3) on (-1)^(h k) G_h[k]
//       (kappa = 1..3), and the real-output one for kappa = 0 from G_h[0] and
//       omega = (-1)^h G_h[7];
//     - six real-output 7-point transforms with the root e^(+2 pi i/7); result
//       j of block (q, h) is y[(6 j + 14 q + 21 h) mod 42]. Every sum as
//       written, the sine sums of three products in the order of their
//       frequencies except: in the transform of E block (1, 0) takes eta_1
//       as (s1 W1 + s3 W3) + s2 W2 and block (1, 1) eta_3 as
//       (s3 W1 + s2 W3) - s1 W2; in the transform of F block (1, 0) takes
//       eta_2 as (s2 W1 - s1 W3) - s3 W2.
#pragma once

#include "graph.h"

namespace zdt::gen {

CVec raderFortyThree(const CVec& z, int r);

}  // namespace zdt::gen
