// The real inverse of length 60 as a Good-Thomas step over 4, 3 and 5.
#pragma once

#include <functional>

#include "graph.h"

namespace zdt::gen {

// c[l] = H(0) + (-1)^l H(30) + sum_{k=1..29} Re(H(k) e^(+2 pi i k l / 60)), l = 0..59,
// from the half spectrum H(0), H(30) (real) and H(1..29) (complex, each holding
// the factor 2 of its conjugate pair).  Good's map on both sides,
// k = (15 k4 + 20 k3 + 12 k5) mod 60 and l = (15 l4 + 20 l3 + 12 l5) mod 60: the
// 4-point transforms (Cooley-Tukey 2x2, root -i) run on the spectrum first, then
// the 3-point transforms (root e^(-2 pi i/3)), then the real-output 5-point
// transforms (root e^(+4 pi i/5)), every sum in its written order:
//   3-point: s = b1 + b2, R0 = b0 + s, t = b0 - 0.5 s, R1,2 = t -+ i sin(pi/3) (b1 - b2);
//   5-point: y0 = (c0 + Re C1) + Re C2,
//            p = (c0 - cos(pi/5) Re C1) + cos(2pi/5) Re C2, q = sin(2pi/5) Im C2 - sin(pi/5) Im C1,
//            r = (c0 + cos(2pi/5) Re C1) - cos(pi/5) Re C2, v = sin(2pi/5) Im C1 + sin(pi/5) Im C2,
//            y1,4 = p +- q, y2,3 = r +- v.
// Costs 136 multiplications and 374 additions; the length-60 plan and the
// second transform of the length-61 Rader step.
RVec realInverse60(const std::function<Cplx(int)>& H);

}  // namespace zdt::gen
