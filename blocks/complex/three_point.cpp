/*
 * Derives y1 and y2 from one shared t and one scaled difference, so going from R = 1 to R = 2 only
 * turns the sign of that difference.
 */
#include "three_point.h"

#include "integers.h"

namespace zdt::gen {

CVec threePoint(Cplx v0, Cplx v1, Cplx v2, int R) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    Cplx s = v1 + v2;
    Cplx t = v0 - s * half, u = (v1 - v2) * s3;
    Cplx iu = mod(R, 3) == 1 ? mulMinusI(u) : mulPlusI(u);  // -i u for the root w3
    return {v0 + s, t + iu, t - iu};
}

ThreeReal threeRealInput(Real x0, Real x1, Real x2, int R) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    Real s = x1 + x2;
    Real t = x0 - s * half, u = (x1 - x2) * s3;
    return {x0 + s, Cplx{t, mod(R, 3) == 1 ? -u : u}};
}

RVec threeRealOutput(Real x0, Cplx h, int R, Real im3) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    Real t = x0 - h.re * half;
    // im3 replaces only the product, so it must arrive with the sign for R = 1; the next line
    // still turns it for R = 2.
    Real v = im3.zero() ? h.im * s3 : im3;
    if (mod(R, 3) != 1) v = -v;
    return {x0 + h.re, t + v, t - v};
}

}  // namespace zdt::gen
