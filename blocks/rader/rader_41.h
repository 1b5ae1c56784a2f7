// The 41-point Rader arrangement with the root w41^r as a parameter
// (written out for r = 1):
// RaderStep, p = 41, g = 6, r = 1 (M = 40, L = 20).
//   a[m] = x[6^m mod 41]; result l of the second inner transform is X[6^-l mod 41].
//   First inner transform (real input), GT 8x5, the 8-point transforms first:
//     for n2 = 0..4 the real 8-point transform with root w8^5 of
//     b[j] = v[(5 j + 8 n2) mod 40] (CT 2x4: s_j = b_j + b_j+4, d_j = b_j - b_j+4;
//     Y0, Y4 = (s0 + s2) +- (s1 + s3), Y2 = (s0 - s2) - i (s1 - s3),
//     t1 = sqrt(1/2) (d1 - d3), t2 = sqrt(1/2) (d1 + d3),
//     Y1 = (d0 - t1) + i (t2 - d2), Y3 = (d0 + t1) + i (t2 + d2));
//     then for k1 = 0..4 the 5-point transform with root w5^3 over n2 (rows 0
//     and 4 real); output k2 of row k1 is V[(5 k1 + 8 k2) mod 40] (conjugated
//     above 20).
//   Products by the spectrum of 41 (E[20] = (sqrt41/40) P[20], F[20] = (sqrt41/40) Q[20]).
//   Second inner transform (real output, root e^(+2 pi i/40)), GT 8x5 with the
//     5-point transforms first: for k1 = 0..4 the 5-point transform with root
//     e^(+2 pi i 3/5) of the values of index (5 k1 + 8 j) mod 40 (rows 0 and 4
//     conjugate-symmetric, with real outputs from h0, h1, h2 alone); then for
//     l2 = 0..4 the real-output 8-point transform with root e^(+2 pi i 5/8):
//     e0, e2 = (R0 + R4) +- Re q2, e1, e3 = (R0 - R4) -+ Im q2,
//     o0 = Re q1 + Re q3, o2 = Im q3 - Im q1, A = sqrt(1/2) (Im q1 + Im q3),
//     D = sqrt(1/2) (Re q1 - Re q3), o1 = A - D, o3 = A + D;
//     y[l] = e[l1] + o[l1], y[l + 20] = e[l1] - o[l1], l = (5 l1 + 8 l2) mod 40.
// Every cosine sum of a 5-point transform starts from its index-0 value and
// takes the pair terms in order: ((h0 -+ c a1) -+ c' a2).
#pragma once

#include "graph.h"

namespace zdt::gen {

CVec raderFortyOne(const CVec& z, int r);

}  // namespace zdt::gen
