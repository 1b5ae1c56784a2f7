// The length-40 real inverse: GoodThomasStep 8x5 from the output side, the
// 5-point transforms (root e^(+2 pi i 3/5)) of the spectrum classes
// k = (5 k1 + 8 t) mod 40 first (real-output for k1 = 0 and 4, complex for
// k1 = 1, 2, 3), then for each n2 the length-8 real inverse with root 5,
// writing x[(5 n1 + 8 n2) mod 40].  It serves the length-40 plan and the
// second transform of the 41-point Rader step, which groups some sums of the
// 5-point transforms otherwise (`Inverse40Grouping`).
#pragma once

#include "real_inverse_factors.h"
#include "real_inverse_good_thomas.h"
#include "root_by_permuting.h"

namespace zdt::gen {

// How the three-term sums of the 5-point transforms are grouped.
//  Plain: real transforms y0 = (Re u1 + Re u2) + u0, A1 = (c1 Re u1 - c2 Re u2) + u0,
//         A2 = c1 Re u2 + (u0 - c2 Re u1); complex ones y0 = (s1 + u0) + s2,
//         a1 = (c1 s1 + u0) - c2 s2, a2 = (u0 - c2 s1) + c1 s2.
//  PackBlock4: as Plain, but the real transform of k1 = 4 forms
//         A1 = c1 Re u1 + (u0 - c2 Re u2) and A2 = (c1 Re u2 - c2 Re u1) + u0.
//  InsideRader41: as PackBlock4, and the real transform of k1 = 0 forms
//         y0 = (u0 + Re u1) + Re u2 and A1 = (u0 + c1 Re u1) - c2 Re u2; the
//         complex transforms form Im a2 (k1 = 1) and Re a2 (k1 = 2) as
//         (u0 + c1 s2) - c2 s1.
enum class Inverse40Grouping { Plain, PackBlock4, InsideRader41 };

namespace inverse40 {

// Real-output 5-point transform of u0 (real), u1, u2 (doubled), root 1:
// y1 = A1 - B1, y4 = A1 + B1, y2 = A2 - B2, y3 = A2 + B2.
inline RVec realFive(Real u0, Cplx u1, Cplx u2, bool ownA, bool sumFromU0) {
    const Const c1 = cosC(1, 5), c2 = cosC(2, 5), s1 = sinC(1, 5), s2 = sinC(2, 5);
    const Real a1 = u1.re, a2 = u2.re, b1 = u1.im, b2 = u2.im;
    Real y0, A1, A2;
    if (sumFromU0) {
        y0 = (u0 + a1) + a2;
        A1 = (u0 + a1 * c1) - a2 * c2;
    } else {
        y0 = (a1 + a2) + u0;
        A1 = ownA ? a1 * c1 + (u0 - a2 * c2) : (a1 * c1 - a2 * c2) + u0;
    }
    A2 = ownA ? (a2 * c1 - a1 * c2) + u0 : a2 * c1 + (u0 - a1 * c2);
    Real B1 = b1 * s1 + b2 * s2, B2 = b1 * s2 - b2 * s1;
    return {y0, A1 - B1, A2 - B2, A2 + B2, A1 + B1};
}

// One part of a2 of the complex 5-point transform.
inline Real partA2(Real u0, Real s1, Real s2, bool fromU0) {
    const Const c1 = cosC(1, 5), c2 = cosC(2, 5);
    return fromU0 ? (u0 + s2 * c1) - s1 * c2 : (u0 - s1 * c2) + s2 * c1;
}

// Complex 5-point transform of u[0..4], root 1.
inline CVec complexFive(const CVec& u, bool reFromU0, bool imFromU0) {
    const Const c1 = cosC(1, 5), c2 = cosC(2, 5), s1 = sinC(1, 5), s2 = sinC(2, 5);
    Cplx p1 = u[1] + u[4], d1 = u[1] - u[4], p2 = u[2] + u[3], d2 = u[2] - u[3];
    Cplx y0 = (p1 + u[0]) + p2;
    Cplx a1 = (p1 * c1 + u[0]) - p2 * c2;
    Cplx a2 = {partA2(u[0].re, p1.re, p2.re, reFromU0), partA2(u[0].im, p1.im, p2.im, imFromU0)};
    Cplx ib1 = mulPlusI(d1 * s1 + d2 * s2), ib2 = mulPlusI(d1 * s2 - d2 * s1);
    return {y0, a1 + ib1, a2 + ib2, a2 - ib2, a1 - ib1};
}

}  // namespace inverse40

// The length-40 real inverse of the doubled half spectrum H (H[0], H[20] real).
inline RVec realInverse40(const SpectrumFn& H, Inverse40Grouping grouping) {
    const bool own4 = grouping != Inverse40Grouping::Plain;
    const bool rader = grouping == Inverse40Grouping::InsideRader41;
    auto k = [](int k1, int t) { return static_cast<int>(mod(5 * k1 + 8 * t, 40)); };
    std::vector<CVec> Z(5);
    for (int k1 = 0; k1 <= 4; ++k1) {
        RVec y;
        CVec yc;
        if (k1 == 0 || k1 == 4) {
            y = inverse40::realFive(H(k(k1, 0)).re, H(k(k1, 1)), H(k(k1, 2)), k1 == 4 && own4, k1 == 0 && rader);
            yc.resize(5);
            for (int j = 0; j < 5; ++j) yc[j] = realC(y[j]);
        } else {
            CVec u(5);
            for (int t = 0; t < 5; ++t) u[t] = H(k(k1, t));
            yc = inverse40::complexFive(u, rader && k1 == 2, rader && k1 == 1);
        }
        Z[k1] = permuteToRoot(yc, 3);
    }
    RVec x(40);
    for (int n2 = 0; n2 < 5; ++n2) {
        RVec v = realInv8(5, Z[0][n2].re, Z[1][n2], Z[2][n2], Z[3][n2], Z[4][n2].re);
        for (int n1 = 0; n1 < 8; ++n1) x[mod(5 * n1 + 8 * n2, 40)] = v[n1];
    }
    return x;
}

}  // namespace zdt::gen
