// The real-output 5-point transform from the centre value first.
#pragma once

#include "graph.h"

namespace zdt::gen {

// y[n] = c0 + Re(C1 e^(+4 pi i n/5)) + Re(C2 e^(+8 pi i n/5)), n = 0..4, from the
// real c0 and the doubled C1, C2, every cosine sum a running sum from c0:
//   y0 = (c0 + Re C1) + Re C2,
//   p = (c0 - cos(pi/5) Re C1) + cos(2pi/5) Re C2,  q = sin(2pi/5) Im C2 - sin(pi/5) Im C1,
//   r = (c0 + cos(2pi/5) Re C1) - cos(pi/5) Re C2,  v = sin(2pi/5) Im C1 + sin(pi/5) Im C2,
//   y1 = p + q, y4 = p - q, y2 = r + v, y3 = r - v.
// 8 multiplications, 12 additions.
RVec realOutputFive(Real c0, Cplx C1, Cplx C2);

}  // namespace zdt::gen
