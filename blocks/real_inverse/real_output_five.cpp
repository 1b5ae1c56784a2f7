/*
 * Gets five reals from one pass over the inputs, sharing p, q and r, v between the mirrored
 * outputs.
 */
#include "real_output_five.h"

namespace zdt::gen {

RVec realOutputFive(Real c0, Cplx C1, Cplx C2) {
    const Const cA = cosC(2, 5), cB = cosC(1, 5), sA = sinC(1, 5), sB = sinC(2, 5);  // cos(pi/5), cos(2pi/5), sin(2pi/5), sin(pi/5)
    RVec y(5);
    y[0] = (c0 + C1.re) + C2.re;
    // The constants are magnitudes, so signs stand in the sums: cos(4pi/5) = -cos(pi/5).
    const Real p = (c0 - C1.re * cA) + C2.re * cB, q = C2.im * sA - C1.im * sB;
    const Real r = (c0 + C1.re * cB) - C2.re * cA, v = C1.im * sA + C2.im * sB;
    y[1] = p + q;
    y[4] = p - q;
    y[2] = r + v;
    y[3] = r - v;
    return y;
}

}  // namespace zdt::gen
