/*
 * Forms 4-point transforms from two layers of additions, with a turn by -i or +i, chosen by R
 * where it is passed, in place of multiplications.
 */
#include "four_point.h"

#include "integers.h"

namespace zdt::gen {

CVec fourPoint(Cplx x0, Cplx x1, Cplx x2, Cplx x3, int R) {
    Cplx p = x0 + x2, q = x0 - x2, r = x1 + x3, d = x1 - x3;
    Cplx id = mod(R, 4) == 1 ? mulMinusI(d) : mulPlusI(d);  // -i d for the root w4
    return {p + r, q + id, p - r, q - id};
}

CVec fourPointRealInput(Real t0, Real t1, Real t2, Real t3, int R) {
    Real h0 = t0 + t2, h1 = t0 - t2, h2 = t1 + t3, h3 = t1 - t3;
    // h3 is real, so the turn puts it wholly into the imaginary part, without an addition.
    return {realC(h0 + h2), Cplx{h1, mod(R, 4) == 1 ? -h3 : h3}, realC(h0 - h2)};
}

RVec fourPointRealOutput(Real x0, Cplx x1, Real x2) {
    Real g0 = x0 + x2, g1 = x0 - x2;
    Real y0 = g0 + x1.re, y2 = g0 - x1.re;
    Real y1 = g1 + x1.im, y3 = g1 - x1.im;
    return {y0, y1, y2, y3};
}

}  // namespace zdt::gen
