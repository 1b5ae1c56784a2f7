// Hartley length 9: Cooley-Tukey 3x3 of the real forward arrangement, then
// the combine on X[1], X[4] and X[7].
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 9, "CooleyTukeyStep 3x3, then HartleyCombine", 20, 40, 6) {
    Const half = cosC(1, 3), s3 = sinC(1, 3);
    Const c91 = cosC(1, 9), s91 = sinC(1, 9), c92 = cosC(2, 9), s92 = sinC(2, 9);
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    literal(c91, "0.766044443118978");
    literal(s91, "0.6427876096865394");
    literal(c92, "0.17364817766693036");
    literal(s92, "0.984807753012208");
    RVec x = hartleyInputs();
    // 3-point transforms of the classes n mod 3.
    RVec Y(3), cp(3), sp(3);
    for (int j = 0; j < 3; ++j) {
        Real sigma = x[j + 3] + x[j + 6], delta = x[j + 3] - x[j + 6];
        Y[j] = x[j] + sigma;
        cp[j] = x[j] - sigma * half;
        sp[j] = delta * s3;
    }
    // Frequency 1 of classes 1 and 2 times w9 and w9^2.
    Real rho1 = cp[1] * c91 - sp[1] * s91, iota1 = sp[1] * c91 + cp[1] * s91;
    Real rho2 = cp[2] * c92 - sp[2] * s92, iota2 = cp[2] * s92 + sp[2] * c92;
    RVec H(9);
    // Row 0.
    Real Sg = Y[1] + Y[2], Dl = Y[1] - Y[2];
    H[0] = Y[0] + Sg;
    Real m = Y[0] - Sg * half, nn = Dl * s3;
    H[3] = m + nn;
    H[6] = m - nn;
    // Row 1.
    Real A = iota1 + iota2, B = rho2 + rho1, K = iota1 - iota2, L = rho1 - rho2;
    Real re1 = cp[0] + B, nim1 = A + sp[0];
    H[1] = re1 + nim1;
    H[8] = re1 - nim1;
    Real m1 = cp[0] - B * half, n1 = sp[0] - A * half, K1 = K * s3, L1 = L * s3;
    Real re4 = m1 - K1, nim4 = n1 + L1, re7 = m1 + K1, nim7 = n1 - L1;
    H[4] = re4 + nim4;
    H[5] = re4 - nim4;
    H[7] = re7 + nim7;
    H[2] = re7 - nim7;
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
