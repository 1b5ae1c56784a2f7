// Hartley length 32: radix-2 decimation in time in Hartley form at every
// level (hartley_radix2.h): the 16-point transform of the even samples, then
// the contribution of the odd samples from their mirrored pairs and the last
// butterflies, outputs k and k + 16.
#include "butterfly.h"
#include "hartley.h"
#include "hartley_radix2.h"
#include "hartley_pair.h"

namespace zdt::gen {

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
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    const Real s0 = x[0] + x[16], d0 = x[0] - x[16];

    // The 16-point transform of the even samples x[2j], from their pairs.
    RVec pe(8), qe(8);
    for (int m = 1; m < 8; ++m) {
        pe[m] = u[2 * m];
        qe[m] = v[2 * m];
    }
    RVec H16 = hartley16OfPairs(s0, d0, pe, qe);

    // Level 32: the odd samples, m = 1, 3, 5, 7 with m' = 16 - m.
    Real a[8], b[8], c[8], d[8];
    for (int m = 1; m < 8; m += 2) {
        a[m] = u[m] + u[16 - m];
        b[m] = u[m] - u[16 - m];
        c[m] = v[m] + v[16 - m];
        d[m] = v[m] - v[16 - m];
    }
    RVec O(16);
    // Even k: m is paired with 8 - m; k = 0 mod 4 takes a_m + a_(8-m) and
    // d_m - d_(8-m), k = 2 mod 4 takes a_m - a_(8-m) and d_m + d_(8-m).
    Real A1 = a[1] + a[7], D1 = d[1] - d[7], A3 = a[3] + a[5], D3 = d[3] - d[5];
    Real B1 = a[1] - a[7], C1 = d[1] + d[7], B3 = a[3] - a[5], C3 = d[3] + d[5];
    RVec Oe = sixteenthContributions(A1, B1, C1, D1, A3, B3, C3, D3);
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
    setHartleyOutputs(halvesButterfly(H16, O));
}

}  // namespace zdt::gen
