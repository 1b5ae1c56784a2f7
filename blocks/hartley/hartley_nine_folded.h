// The 9-point Hartley transform as Cooley-Tukey 3x3 in Hartley form, with
// sin(pi/3) folded into its rotations.
#pragma once

#include "graph.h"

namespace zdt::gen {

// The 9-point Hartley transform A[j] = sum_n a[n] cas(2 pi r n j/9), r prime
// to 3, as Cooley-Tukey 3x3 in Hartley form with sin(pi/3) folded into its
// rotations (18 multiplications), from its pair form: a0 = a[0] and, for
// n = 1..4, ps[n] = a[n] + a[9-n], pd[n] = a[n] - a[9-n] (index 0 unused).
// The outputs are formed directly by the last additions.
RVec hartley9Folded(Real a0, const RVec& ps, const RVec& pd, int r);

}  // namespace zdt::gen
