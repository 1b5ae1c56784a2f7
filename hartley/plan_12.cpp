// Hartley length 12: Good-Thomas in Hartley form, the 3-point factor first and
// the 4-point factor last, the outputs formed by the last butterflies.
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 12, "HartleyGoodThomasStep 3x4", 8, 48, 2) {
    Const half = cosC(1, 3), s3 = sinC(1, 3);
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    RVec x = hartleyInputs();
    RVec s(6), d(6);
    for (int n = 1; n <= 5; ++n) {
        s[n] = x[n] + x[12 - n];
        d[n] = x[n] - x[12 - n];
    }
    // Column 0 (x0, x4, x8) and column 2 (x6, x10, x2): 3-point Hartley transforms.
    Real Z0[3], Z2[3];
    Z0[0] = x[0] + s[4];
    Real m0 = x[0] - s[4] * half, n0 = d[4] * s3;
    Z0[1] = m0 + n0;
    Z0[2] = m0 - n0;
    Z2[0] = x[6] + s[2];
    Real m2 = x[6] - s[2] * half, n2 = d[2] * s3;
    Z2[1] = m2 - n2;
    Z2[2] = m2 + n2;
    // Column pair {1, 3}.
    Real sg = s[1] + s[5], sg2 = s[5] - s[1], dl = d[1] + d[5], dl2 = d[1] - d[5];
    Real a[3], b[3];
    a[0] = s[3] + sg;
    b[0] = d[3] - dl;
    Real Pc = s[3] - sg * half, Qc = d[3] + dl * half, Qs = dl2 * s3, Ps = sg2 * s3;
    a[1] = Pc + Qs;
    a[2] = Pc - Qs;
    b[1] = Qc - Ps;
    b[2] = Qc + Ps;
    // 4-point Hartley transforms of the rows, output (4 k1 + 3 k2) mod 12.
    RVec H(12);
    for (int k1 = 0; k1 < 3; ++k1) {
        Real E = Z0[k1] + Z2[k1], F = Z0[k1] - Z2[k1];
        H[(4 * k1) % 12] = a[k1] + E;
        H[(4 * k1 + 6) % 12] = E - a[k1];
        H[(4 * k1 + 3) % 12] = F - b[k1];
        H[(4 * k1 + 9) % 12] = F + b[k1];
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
