// The 3-point transforms with root w3^R (R = 1 or 2 mod 3), on complex
// values, on real inputs and to real outputs: s = v1 + v2, y0 = v0 + s,
// t = v0 - s/2, u = sin(pi/3) (v1 - v2); y1 = t - i u and y2 = t + i u for
// R = 1, exchanged for R = 2.
#pragma once

#include "graph.h"

namespace zdt::gen {

// Complex inputs; {y0, y1, y2}.  The pair sum, then t, then u.
CVec threePoint(Cplx v0, Cplx v1, Cplx v2, int R);

// Real inputs: y0 (real) and y1 (y2 is its conjugate).
struct ThreeReal {
    Real t0;
    Cplx t1;
};
ThreeReal threeRealInput(Real x0, Real x1, Real x2, int R);

// Real outputs of a real x0 and a doubled h with root w3^R:
// y0 = x0 + Re h, t = x0 - Re h / 2, y1, y2 = t +- sin(pi/3) Im h for R = 1
// (-+ for R = 2); `im3` is sin(pi/3) Im h when it arrives ready-made (the
// fold), else zero.
RVec threeRealOutput(Real x0, Cplx h, int R, Real im3 = zeroR());

}  // namespace zdt::gen
