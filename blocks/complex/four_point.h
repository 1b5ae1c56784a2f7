// The 4-point transform with root w4^R (R = 1 or 3 mod 4), butterflies on
// (x0, x2) and (x1, x3) first: p, q = x0 +- x2, r, d = x1 +- x3;
// y0, y2 = p +- r, y1 = q - i d, y3 = q + i d for R = 1 (exchanged for R = 3).
#pragma once

#include "graph.h"

namespace zdt::gen {

CVec fourPoint(Cplx x0, Cplx x1, Cplx x2, Cplx x3, int R);

// The same on real inputs, the half spectrum y0, y1, y2 (y3 = conj y1):
// h0, h1 = t0 +- t2, h2, h3 = t1 +- t3; y0, y2 = h0 +- h2, y1 = h1 - i h3 for
// R = 1, h1 + i h3 for R = 3.
CVec fourPointRealInput(Real t0, Real t1, Real t2, Real t3, int R);

// The real outputs with root -i (w4^-1) of the real x0, x2 and the doubled x1
// (x3 its conjugate): g0, g1 = x0 +- x2; y0, y2 = g0 +- Re x1,
// y1, y3 = g1 +- Im x1.
RVec fourPointRealOutput(Real x0, Cplx x1, Real x2);

}  // namespace zdt::gen
