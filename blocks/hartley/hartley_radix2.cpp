#include "hartley_radix2.h"

#include "butterfly.h"

namespace zdt::gen {

RVec sixteenthContributions(Real A1, Real B1, Real C1, Real D1, Real A3, Real B3, Real C3, Real D3,
                            OddSixteenths odd) {
    const Const r2 = sqrtHalf(), c = cosC(1, 16), s = sinC(1, 16);
    RVec O(8);
    O[0] = A1 + A3;
    O[4] = D1 - D3;
    Real P = (A1 - A3) * r2, Q = (D1 + D3) * r2;
    O[2] = Q + P;
    O[6] = Q - P;
    if (odd == OddSixteenths::SumsThenRotations) {
        Real X = B1 + C3, Y = C1 + B3, Xm = B1 - C3, Ym = C1 - B3;
        O[1] = X * c + Y * s;
        O[5] = Y * c - X * s;
        O[3] = Xm * s + Ym * c;
        O[7] = Ym * s - Xm * c;
        return O;
    }
    // The m = 1 and m = 3 terms of k = 1 and 5 by one rotation each; those of
    // k = 3 and 7 are the same pairs turned on by pi/4.
    Real R1 = B1 * c + C1 * s, R1t = C1 * c - B1 * s;
    Real R3 = C3 * c + B3 * s, R3t = B3 * c - C3 * s;
    O[1] = R1 + R3;
    O[5] = R1t + R3t;
    Real E = (R1 - R3) * r2, F = (R1t - R3t) * r2;
    O[3] = E + F;
    O[7] = F - E;
    return O;
}

RVec hartley16OfPairs(Real s0, Real d0, const RVec& p, const RVec& q, OddSixteenths odd) {
    const Const r2 = sqrtHalf();
    // Level 8.
    RVec E4{s0 + p[4], d0 + q[4], s0 - p[4], d0 - q[4]};
    Real a8 = p[2] + p[6], b8 = p[2] - p[6], c8 = q[2] + q[6], d8 = q[2] - q[6];
    RVec O8{a8, (b8 + c8) * r2, d8, (c8 - b8) * r2};
    RVec H8 = halvesButterfly(E4, O8);
    // Level 16: m = 1 with m' = 7, m = 3 with m' = 5.
    Real a1 = p[1] + p[7], b1 = p[1] - p[7], c1 = q[1] + q[7], d1 = q[1] - q[7];
    Real a3 = p[3] + p[5], b3 = p[3] - p[5], c3 = q[3] + q[5], d3 = q[3] - q[5];
    return halvesButterfly(H8, sixteenthContributions(a1, b1, c1, d1, a3, b3, c3, d3, odd));
}

}  // namespace zdt::gen
