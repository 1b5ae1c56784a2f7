// The 7-point forms: the forward 7-point transform with its sums associated
// as listed (three forms), and the 7-point sums with an explicit order of
// their terms.
#pragma once

#include <array>

#include "graph.h"

namespace zdt::gen {

// The forward 7-point transform (root w7) with every sum associated as
// listed, whatever sign its operands are held with:
//   pair sums a_j = z_j + z_(7-j), differences d_j = z_j - z_(7-j), j = 1, 2, 3;
//   Z[k] = t_k - i u_k, Z[7 - k] = t_k + i u_k.
// `SevenForm::First` is the arrangement of the length-7 kernel on source samples:
//   Z0 = ((a1 + a2) + a3) + z0, t1 = ((c1 a1 - c2 a2) - c3 a3) + z0;
// `Later` starts both from z0: Z0 = ((z0 + a1) + a2) + a3,
//   t1 = ((z0 + c1 a1) - c2 a2) - c3 a3;
// in both t2 = ((z0 - c2 a1) - c3 a2) + c1 a3, t3 = ((z0 - c3 a1) + c1 a2) - c2 a3,
//   u1 = (s1 d1 + s2 d2) + s3 d3, u2 = (s2 d1 - s3 d2) - s1 d3,
//   Im u3 = (s3 d1 - s1 d2) + s2 d3, Re u3 = (s3 d1 + s2 d3) - s1 d2;
// `LaterRegrouped` is `Later` with Re u1 = (s1 d1 + s3 d3) + s2 d2 and
//   Re u3 = (s3 d1 - s1 d2) + s2 d3.
enum class SevenForm { First, Later, LaterRegrouped };

CVec sevenPoint(const CVec& z, SevenForm form);

}  // namespace zdt::gen
