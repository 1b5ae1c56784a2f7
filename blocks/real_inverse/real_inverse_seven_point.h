// The direct real inverse of length 7 (DirectPrimeDFT in real inverse form):
// from the real x0 and the doubled pairs (a_j, b_j) = 2 (Re j, Im j), j = 1, 2, 3,
// y[0] = x0 + sum a_j, y[m] = C_m - S_m and y[7 - m] = C_m + S_m with the
// cosine sums C_m = x0 + sum a_j cos(2 pi jm/7) and the sine sums
// S_m = sum b_j sin(2 pi jm/7).  The products are fixed; the order in which
// the terms are accumulated is the option: j = 1, 3, 2 (the order of the CCS
// kernels of length 7) or j = 1, 2, 3 (their Pack and Perm kernels).
#pragma once

#include "graph.h"

namespace zdt::gen {

enum class SevenPointOrder { Terms132, Terms123 };

inline RVec realInvSevenPoint(Real x0, const Real a[3], const Real b[3], SevenPointOrder order) {
    const Const c1 = cosC(1, 7), c2 = cosC(2, 7), c3 = cosC(3, 7);
    const Const s1 = sinC(1, 7), s2 = sinC(2, 7), s3 = sinC(3, 7);
    const Real a1 = a[0], a2 = a[1], a3 = a[2], b1 = b[0], b2 = b[1], b3 = b[2];
    Real y0, p1, q1, p2, q2, p3, q3;
    if (order == SevenPointOrder::Terms132) {
        y0 = ((a1 + a3) + a2) + x0;
        p1 = ((a1 * c1 - a3 * c3) - a2 * c2) + x0;
        q1 = (b1 * s1 + b3 * s3) + b2 * s2;
        p2 = ((x0 - a1 * c2) + a3 * c1) - a2 * c3;
        q2 = (b1 * s2 - b3 * s1) - b2 * s3;
        p3 = ((x0 - a1 * c3) - a3 * c2) + a2 * c1;
        q3 = (b1 * s3 + b3 * s2) - b2 * s1;
    } else {
        y0 = ((a1 + a2) + a3) + x0;
        p1 = ((a1 * c1 - a2 * c2) - a3 * c3) + x0;
        q1 = (b1 * s1 + b2 * s2) + b3 * s3;
        p2 = ((x0 - a1 * c2) - a2 * c3) + a3 * c1;
        q2 = (b1 * s2 - b2 * s3) - b3 * s1;
        p3 = ((x0 - a1 * c3) + a2 * c1) - a3 * c2;
        q3 = (b1 * s3 - b2 * s1) + b3 * s2;
    }
    const Real p[4] = {y0, p1, p2, p3}, q[4] = {zeroR(), q1, q2, q3};
    RVec y(7);
    y[0] = y0;
    for (int m = 1; m <= 3; ++m) {
        y[m] = p[m] - q[m];
        y[7 - m] = p[m] + q[m];
    }
    return y;
}

}  // namespace zdt::gen
