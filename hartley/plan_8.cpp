// Hartley length 8: real radix-2 decimation in frequency, then the combine.
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 8, "CooleyTukeyStep 2x4 (real radix-2 decimation in frequency), then HartleyCombine", 2, 26, 1) {
    Const r2 = sqrtHalf();
    literal(r2, "0.7071067811865476");
    RVec x = hartleyInputs();
    RVec u(4), v(4);
    for (int n = 0; n < 4; ++n) {
        u[n] = x[n] + x[n + 4];
        v[n] = x[n] - x[n + 4];
    }
    RVec H(8);
    // Even outputs: the 4-point Hartley transform of u.
    Real e = u[0] + u[2], e2 = u[0] - u[2], f = u[1] + u[3], f2 = u[1] - u[3];
    H[0] = e + f;
    H[4] = e - f;
    H[2] = e2 + f2;
    H[6] = e2 - f2;
    // Odd outputs from the differences.
    Real r = v[1] * r2, r3 = v[3] * r2;
    Real P = r - r3, Q = r + r3;
    Real A = v[0] + P, B = v[0] - P, G = v[2] + Q, G2 = v[2] - Q;
    H[1] = A + G;
    H[7] = A - G;
    H[3] = B - G2;
    H[5] = B + G2;
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
