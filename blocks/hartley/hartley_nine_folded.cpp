#include "hartley_nine_folded.h"

#include "constant_signs.h"

namespace zdt::gen {

RVec hartley9Folded(Real a0, const RVec& ps, const RVec& pd, int r) {
    Const half = cosC(1, 3), s3 = sinC(1, 3);
    // Class 0: the 3-point Hartley transform of (a0, a3, a6).
    Real T0[3];
    T0[0] = a0 + ps[3];
    Real m0 = a0 - ps[3] * half, n0 = pd[3] * s3;
    for (int k1 = 1; k1 <= 2; ++k1) T0[k1] = sinSign(r * k1, 3) > 0 ? m0 + n0 : m0 - n0;
    // Classes 1 and -1 through their mirrored pair sums s and differences d,
    // taken at n1 = 0, 1, 2: s = (a1 + a8, a4 + a5, a7 + a2), d = (a1 - a8, a4 - a5, a7 - a2).
    Real s0 = ps[1], s1 = ps[4], s2 = ps[2];
    Real d0 = pd[1], d1 = pd[4], d2 = -pd[2];
    Real P[3], Q[3];
    Real sSum = s1 + s2, sDif = s1 - s2, dSum = d1 + d2, dDif = d1 - d2;
    P[0] = s0 + sSum;
    Q[0] = d0 + dSum;
    Real cs = s0 - sSum * half, cd = d0 - dSum * half;
    Real sd = dDif * s3, ss = sDif * s3;
    for (int k1 = 1; k1 <= 2; ++k1) {
        int sg = sinSign(r * k1, 3);
        P[k1] = sg > 0 ? cs + sd : cs - sd;
        Q[k1] = sg > 0 ? cd - ss : cd + ss;
    }
    RVec A(9);
    // k1 = 0.
    A[0] = T0[0] + P[0];
    Real m = T0[0] - P[0] * half, q = Q[0] * s3;
    for (int k2 = 1; k2 <= 2; ++k2) A[3 * k2] = sinSign(r * k2, 3) > 0 ? m + q : m - q;
    // k1 = 1, 2: the rotation by alpha = 2 pi r k1/9, sin(pi/3) folded into R'.
    for (int k1 = 1; k1 <= 2; ++k1) {
        long mm = (static_cast<long>(r) * k1) % 9;
        Const c = cosC(mm, 9), s = sinC(mm, 9);
        Const fc = foldedC(s3, c), fs = foldedC(s3, s);
        int cg = cosSign(mm, 9), sg = sinSign(mm, 9);
        Real R = scaled(P[k1], c, cg) + scaled(Q[k1], s, sg);
        Real Rp = scaled(Q[k1], fc, cg) - scaled(P[k1], fs, sg);
        A[k1] = T0[k1] + R;
        Real mr = T0[k1] - R * half;
        for (int k2 = 1; k2 <= 2; ++k2) A[k1 + 3 * k2] = sinSign(r * k2, 3) > 0 ? mr + Rp : mr - Rp;
    }
    return A;
}

}  // namespace zdt::gen
