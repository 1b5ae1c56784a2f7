// The 61-point Rader arrangement with the root w61^r as a parameter
// (written out for r = 1):
// RaderStep, g = 2, r = 1 (M = 60, L = 30); a[m] = x[2^m mod 61];
// result l of the second inner transform is X[2^-l mod 61].
// Both inner transforms work on real sequences, with Good's map
// j = (15 j4 + 20 j3 + 12 j5) mod 60 on both sides and no twiddles.
//   First (real input), stages 3, 5, 4: twenty 3-point blocks with root w3^2
//     on x[b], x[b + 20], x[b + 40] (only outputs 0 and 1 formed); per m4 a
//     real and a complex 5-point block with root w5^2 (Re U[2] of the
//     complex block joins u0 with the a2 term first); 4-point transforms
//     with root w4^3 = +i on the eight held columns.
//   Second (real output), stages 4, 3, 5: 4-point transforms with root -i on
//     the held columns; 3-point transforms with root w3 (real for k5 = 0);
//     twelve real-output 5-point transforms with root w5^3.
// Every other sum is accumulated as written, the first two terms first.
#pragma once

#include "graph.h"

namespace zdt::gen {

CVec raderSixtyOne(const CVec& z, int r);

}  // namespace zdt::gen
