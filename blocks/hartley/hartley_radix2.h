// The Hartley transform by radix-2 decimation in time in Hartley form:
// H_L[k] = E[k] + O[k], H_L[k + L/2] = E[k] - O[k], where E is the Hartley
// transform of the even-indexed half and O[k] the contribution of the
// odd-indexed samples, formed directly from their mirrored pairs.  For the odd
// indices m < L/4 and m' = L/2 - m, with p, q the pair sums and differences of
// y[m] and y[L - m]:  a = p_m + p_m', b = p_m - p_m', c = q_m + q_m',
// d = q_m - q_m'; O[k] = sum_m cos(2 pi m k/L) a_m + sin(2 pi m k/L) d_m at even
// k, the same with b_m, c_m at odd k.
#pragma once

#include "graph.h"

namespace zdt::gen {

// How the odd-k values of the 16-point contributions are formed from B, C.
enum class OddSixteenths {
    // Sums B1 + C3, C1 + B3, B1 - C3, C1 - B3 first, then two rotations by
    // 2 pi/16 give k = 1, 5 and k = 3, 7: 8 products.
    SumsThenRotations,
    // (B1, C1) and (C3, B3) each rotated by 2 pi/16; their sums give k = 1, 5,
    // their differences, each multiplied by sqrt(1/2) and then added and
    // subtracted (a further turn by pi/4), give k = 3, 7: 10 products, two
    // additions more.
    RotationsThenQuarterTurn,
};

// The eight values sum_{m=1,3} cos(2 pi m k/16) A_m + sin(2 pi m k/16) D_m at
// even k and cos(..) B_m + sin(..) C_m at odd k (k = 0..7).  k = 0 and 4 take
// additions only, k = 2 and 6 share two products by sqrt(1/2).
RVec sixteenthContributions(Real A1, Real B1, Real C1, Real D1, Real A3, Real B3, Real C3, Real D3,
                            OddSixteenths odd = OddSixteenths::SumsThenRotations);

// The 16-point Hartley transform (root w16) of y from its pair form: s0 =
// y[0] + y[8], d0 = y[0] - y[8], p[m] = y[m] + y[16 - m], q[m] = y[m] - y[16 - m]
// for m = 1..7 (index 0 unused).  Level 8 is the 4-point transform of y[0],
// y[4], y[8], y[12] with the contribution of y[2], y[6], y[10], y[14] (two
// products by sqrt(1/2)); level 16 adds the odd samples.  With the sums first
// at level 16: 12 multiplications, 56 additions.
RVec hartley16OfPairs(Real s0, Real d0, const RVec& p, const RVec& q,
                      OddSixteenths odd = OddSixteenths::SumsThenRotations);

}  // namespace zdt::gen
