// Helpers of the real forward plans of lengths 60 to 64: the 31-point
// RaderStep (p = 31, g = 3, M = 30) with the arrangement of the 31-point
// plan, for use with any root exponent inside a Good-Thomas step.
//   First transform GT 3 x 10 (10 = GT 2 x 5): the triples
//   (a[m0], a[m0+10], a[m0+20]) for m0 = 0, 3, ..., 27 through the real
//   3-point DirectPrimeDFT, the pairs (m0, m0 + 15), then the 5-point
//   transforms over m0 = 0, 6, 12, 18, 24.
//   Even part: the real inverse of length 15 (GT 3 x 5, 3-point stage first);
//   odd part: the same on the alternated odd frequencies; sin(pi/3) folded
//   into the products of frequencies 10 and 5.
#pragma once

#include "b_helpers.h"

namespace zdt::gen::f {

using b::RaderB;

// The real inverse of length 15 (GT 3 x 5) of the half spectrum V[0..7]
// (doubled pairs); f is sin(pi/3) Im V[5], formed with the products.
inline RVec inverse15(const CVec& V, Real f) {
    using namespace b;
    const Const h = cosC(1, 3);
    auto at = [&](int j) { return j <= 7 ? V[j] : conj(V[15 - j]); };
    Real Z0[3];
    Z0[0] = V[0].re + V[5].re;
    Real t = V[0].re - V[5].re * h;
    Z0[1] = t + f;
    Z0[2] = t - f;
    CVec Z1 = directPrime({at(3), at(8), at(13)}, 1, Stage::Later);
    CVec Z2 = directPrime({at(6), at(11), at(1)}, 1, Stage::Later);
    RVec y(15);
    for (int l1 = 0; l1 < 3; ++l1) {
        RVec z = realOutputPrime(Z0[l1], {Cplx{}, Z1[l1], Z2[l1]}, 5, 3);
        for (int l2 = 0; l2 < 5; ++l2) y[(5 * l1 + 3 * l2) % 15] = z[l2];
    }
    return y;
}

inline RaderB rader31() {
    RaderB plan;
    plan.foldEven = 10;
    plan.foldOdd = 5;
    plan.first = [](const RVec& a) {
        using namespace b;
        return rGt(3, 10, rDp(), rGt(2, 5, rBf(), rDp(), cDp()), gt(2, 5, bf(), cDp()))(a, 1);
    };
    plan.even = [](const CVec& E) {
        CVec V(8);
        for (int j = 0; j < 8; ++j) V[j] = E[2 * j];
        return inverse15(V, E[10].im);  // E[10].im arrives as sin(pi/3) Im E10
    };
    plan.odd = [](const CVec& F) {
        CVec V(8);
        V[0] = F[15];
        for (int j = 1; j < 8; ++j) V[j] = conj(F[15 - 2 * j]);
        // F[5].im arrives as sin(pi/3) Im F5; Im V5 = -Im F5.
        RVec z = inverse15(V, -F[5].im);
        for (int l = 1; l < 15; l += 2) z[l] = -z[l];
        return z;
    };
    return plan;
}

}  // namespace zdt::gen::f
