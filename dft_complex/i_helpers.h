// Small blocks shared by the complex plans of lengths 57 to 64 that the
// standard blocks do not arrange the way these plans need.
#pragma once

#include <vector>

#include "blocks.h"
#include "graph.h"

namespace zdt::gen::ih {

// 3-point transform with root w3 (R = 1) on computed values, the pair sum
// formed first: V0 = v0 + (v1 + v2), tau = v0 - 1/2 (v1 + v2),
// eps = sin(pi/3) (v1 - v2), V1 = tau - i eps, V2 = tau + i eps.
inline void three(const Cplx& v0, const Cplx& v1, const Cplx& v2, Const half, Const h, Cplx out[3]) {
    Cplx sg = v1 + v2;
    out[0] = v0 + sg;
    Cplx tau = v0 - sg * half, eps = (v1 - v2) * h;
    out[1] = tau + mulMinusI(eps);
    out[2] = tau + mulPlusI(eps);
}

// A signed term c * v with the sign of `coef` (a nonzero exact coefficient).
inline Real term(Real v, Const c, Exact coef) { return coef < 0 ? -(v * c) : v * c; }

// The real parts of a vector of values taken as real (imaginary parts zero).
inline CVec asComplex(const RVec& v) {
    CVec c(v.size());
    for (size_t i = 0; i < v.size(); ++i) c[i] = realC(v[i]);
    return c;
}

inline long modP(long a, long m) {
    a %= m;
    return a < 0 ? a + m : a;
}

}  // namespace zdt::gen::ih
