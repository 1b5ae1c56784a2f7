// Length 9: CooleyTukeyStep 3 x 3, real form.  For each class c:
// A_c[0] = x[c] + (x[c+3] + x[c+6]), r_c = x[c] - h3*(x[c+3] + x[c+6]),
// q_c = s3*(x[c+3] - x[c+6]); twiddles T_c = (C_c r_c - S_c q_c) - i (S_c r_c + C_c q_c);
// column 0 a real 3-point transform; column 1 with P = Re T1 + Re T2,
// D = Re T1 - Re T2, Q = S1 r1 + C1 q1, R = S2 r2 + C2 q2:
// Re 1 = r0 + P, Im 1 = -(q0 + (Q + R)), Re 4 = (r0 - h3 P) + s3 (R - Q),
// Im 4 = (h3 (Q + R) - q0) - s3 D, Re 2 = (r0 - h3 P) - s3 (R - Q),
// Im 2 = -((h3 (Q + R) - q0) + s3 D).
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 9, "CooleyTukeyStep 3x3", 20, 32, 6) {
    const Const h3 = cosC(1, 3), s3 = sinC(1, 3);
    const Const C1 = cosC(1, 9), S1 = sinC(1, 9), C2 = cosC(2, 9), S2 = sinC(2, 9);
    literal(h3, "0.5");
    literal(s3, "0.8660254037844386");
    literal(C1, "0.766044443118978");
    literal(S1, "0.6427876096865394");
    literal(C2, "0.17364817766693036");
    literal(S2, "0.984807753012208");
    negatedAtStore({1, 2, 3});
    RVec x = realInputs();
    Real A0[3], r[3], q[3];
    for (int c = 0; c < 3; ++c) {
        Real sum = x[c + 3] + x[c + 6];
        A0[c] = x[c] + sum;
        r[c] = x[c] - sum * h3;
        q[c] = (x[c + 3] - x[c + 6]) * s3;
    }
    Real reT1 = r[1] * C1 - q[1] * S1, reT2 = r[2] * C2 - q[2] * S2;
    Real Q = r[1] * S1 + q[1] * C1, R = r[2] * S2 + q[2] * C2;
    CVec X(5);
    Real col = A0[1] + A0[2];
    X[0] = realC(A0[0] + col);
    X[3] = {A0[0] - col * h3, -((A0[1] - A0[2]) * s3)};
    Real P = reT1 + reT2, D = reT1 - reT2;
    Real QR = Q + R, RQ = R - Q;
    Real t = r[0] - P * h3, e = QR * h3 - q[0];
    X[1] = {r[0] + P, -(q[0] + QR)};
    X[4] = {t + RQ * s3, e - D * s3};
    X[2] = {t - RQ * s3, -(e + D * s3)};
    setHalfSpectrum(X);
}

}  // namespace zdt::gen
