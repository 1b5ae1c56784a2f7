// Hartley length 32: radix-2 decimation in time in Hartley form at every
// level, H_L[k] = E[k] + O[k], H_L[k + L/2] = E[k] - O[k], where E is the
// Hartley transform of the even-indexed half and O[k] the contribution of the
// odd-indexed samples, formed directly from their mirrored pairs.  For the odd
// indices m < L/4 and m' = L/2 - m, with p, q the pair sums and differences of
// y[m] and y[L - m]:  a = p_m + p_m', b = p_m - p_m', c = q_m + q_m',
// d = q_m - q_m'; O[k] = sum_m cos(2 pi m k/L) a_m + sin(2 pi m k/L) d_m at even
// k, the same with b_m, c_m at odd k.
#include "hartley.h"

namespace zdt::gen {

namespace {

// The eight values sum_{m=1,3} cos(2 pi m k/16) A_m + sin(2 pi m k/16) D_m at
// even k and cos(..) B_m + sin(..) C_m at odd k (k = 0..7).  k = 0 and 4 take
// additions only, k = 2 and 6 share two products by sqrt(1/2), and the odd k
// are two rotations by 2 pi/16 of sums of B and C.
RVec sixteenthContributions(Real A1, Real B1, Real C1, Real D1, Real A3, Real B3, Real C3, Real D3,
                            Const r2, Const c, Const s) {
    RVec O(8);
    O[0] = A1 + A3;
    O[4] = D1 - D3;
    Real P = (A1 - A3) * r2, Q = (D1 + D3) * r2;
    O[2] = Q + P;
    O[6] = Q - P;
    Real X = B1 + C3, Y = C1 + B3, Xm = B1 - C3, Ym = C1 - B3;
    O[1] = X * c + Y * s;
    O[5] = Y * c - X * s;
    O[3] = Xm * s + Ym * c;
    O[7] = Ym * s - Xm * c;
    return O;
}

RVec radix2Split(const RVec& E, const RVec& O) {
    const size_t L = E.size();
    RVec H(2 * L);
    for (size_t k = 0; k < L; ++k) {
        H[k] = E[k] + O[k];
        H[k + L] = E[k] - O[k];
    }
    return H;
}

}  // namespace

ZDT_PLAN(Hartley, 32, "Radix-2 decimation in time in Hartley form at every level, odd parts from mirrored pairs",
         42, 186, 7) {
    const Const r2 = sqrtHalf(), c16 = cosC(1, 16), s16 = sinC(1, 16);
    const Const c32 = cosC(1, 32), s32 = sinC(1, 32), s332 = sinC(3, 32), c332 = cosC(3, 32);
    literal(r2, "0.7071067811865476");
    literal(c16, "0.9238795325112867");
    literal(s16, "0.3826834323650898");
    literal(c32, "0.9807852804032304");
    literal(s32, "0.19509032201612828");
    literal(s332, "0.5555702330196022");
    literal(c332, "0.8314696123025452");
    const int N = 32;
    RVec x = hartleyInputs();
    RVec u(N / 2), v(N / 2);
    for (int n = 1; n < N / 2; ++n) {
        u[n] = x[n] + x[N - n];
        v[n] = x[n] - x[N - n];
    }
    const Real s0 = x[0] + x[16], d0 = x[0] - x[16];

    // Level 8: the 4-point transform of x[0], x[8], x[16], x[24], and the
    // contribution of x[4], x[12], x[20], x[28].
    RVec E4{s0 + u[8], d0 + v[8], s0 - u[8], d0 - v[8]};
    Real a8 = u[4] + u[12], b8 = u[4] - u[12], c8 = v[4] + v[12], d8 = v[4] - v[12];
    RVec O8{a8, (b8 + c8) * r2, d8, (c8 - b8) * r2};
    RVec H8 = radix2Split(E4, O8);

    // Level 16: the contribution of x[2], x[6], ..., x[30] (pairs u, v at 2m).
    auto mirrored = [&](int m, int mm, Real& a, Real& b, Real& c, Real& d) {
        a = u[m] + u[mm];
        b = u[m] - u[mm];
        c = v[m] + v[mm];
        d = v[m] - v[mm];
    };
    Real a1, b1, cc1, d1, a3, b3, cc3, d3;
    mirrored(2, 14, a1, b1, cc1, d1);
    mirrored(6, 10, a3, b3, cc3, d3);
    RVec H16 = radix2Split(H8, sixteenthContributions(a1, b1, cc1, d1, a3, b3, cc3, d3, r2, c16, s16));

    // Level 32: the odd samples, m = 1, 3, 5, 7 with m' = 16 - m.
    Real a[8], b[8], c[8], d[8];
    for (int m = 1; m < 8; m += 2) mirrored(m, 16 - m, a[m], b[m], c[m], d[m]);
    RVec O(16);
    // Even k: m is paired with 8 - m; k = 0 mod 4 takes a_m + a_(8-m) and
    // d_m - d_(8-m), k = 2 mod 4 takes a_m - a_(8-m) and d_m + d_(8-m).
    Real A1 = a[1] + a[7], D1 = d[1] - d[7], A3 = a[3] + a[5], D3 = d[3] - d[5];
    Real B1 = a[1] - a[7], C1 = d[1] + d[7], B3 = a[3] - a[5], C3 = d[3] + d[5];
    RVec Oe = sixteenthContributions(A1, B1, C1, D1, A3, B3, C3, D3, r2, c16, s16);
    for (int j = 0; j < 8; ++j) O[2 * j] = Oe[j];
    // Odd k: b, c of m = 3 and 5 scaled by sqrt(1/2), then O[k] and O[k + 8]
    // as one rotation by 2 pi/32 (k = 1, 7) or 2 pi 3/32 (k = 3, 5).
    Real rb3 = b[3] * r2, rc3 = c[3] * r2, rb5 = b[5] * r2, rc5 = c[5] * r2;
    Real e = rb3 + rc5, f = rc3 + rb5, g = rb3 - rc5, h = rc3 - rb5;
    Real ef = e + f, emf = e - f, gh = g + h, gmh = g - h;
    Real bc = b[1] + c[7], cb = c[1] + b[7], bmc = b[1] - c[7], cmb = c[1] - b[7];
    Real X1 = bc + ef, Y5 = bc - ef;
    Real Y1 = cb + emf, X5 = cb - emf;
    Real Y7 = bmc + gmh, X3 = bmc - gmh;
    Real Y3 = cmb + gh, X7 = cmb - gh;
    O[1] = X1 * c32 + Y1 * s32;
    O[9] = Y1 * c32 - X1 * s32;
    O[7] = X7 * c32 + Y7 * s32;
    O[15] = X7 * s32 - Y7 * c32;
    O[3] = X3 * c332 + Y3 * s332;
    O[11] = Y3 * c332 - X3 * s332;
    O[5] = X5 * c332 + Y5 * s332;
    O[13] = X5 * s332 - Y5 * c332;
    setHartleyOutputs(radix2Split(H16, O));
}

}  // namespace zdt::gen
