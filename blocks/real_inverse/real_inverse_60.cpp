/*
 * Turns half a spectrum into 60 reals by 4-point, 3-point and 5-point passes, with no twiddles
 * between them because the lengths are coprime. The first pass fills P for every n4; the other two
 * then run for one n4 at a time. Conjugate symmetry leaves eight of fifteen 4-point groups to
 * compute.
 */
#include "real_inverse_60.h"

#include <vector>

#include "real_output_five.h"

namespace zdt::gen {

RVec realInverse60(const std::function<Cplx(int)>& H) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    // Stage 1: the groups m = 0, 4, ..., 28 (a_j = H(m + 15 j)), 4-point transforms.
    std::vector<CVec> P(8, CVec(4));
    {
        const Real re0 = H(0).re, re30 = H(30).re;
        const Cplx d15 = H(15);
        const Real u0 = re0 + re30, u1 = re0 - re30;
        // H(15) already carries its conjugate H(45), so adding or subtracting one of its parts
        // completes each real output.
        P[0] = {realC(u0 + d15.re), realC(u1 + d15.im), realC(u0 - d15.re), realC(u1 - d15.im)};
    }
    for (int g = 1; g < 8; ++g) {
        const int m = 4 * g;
        auto a = [&](int j) {
            const int k = (m + 15 * j) % 60;
            // For m = 28, j = 1, k = 43 is read as conj H(17).
            return k <= 30 ? H(k) : conj(H(60 - k));
        };
        const Cplx u0 = a(0) + a(2), u1 = a(0) - a(2), v0 = a(1) + a(3), v1 = a(1) - a(3);
        P[g] = {u0 + v0, u1 + mulMinusI(v1), u0 - v0, u1 + mulPlusI(v1)};
    }
    // Mirrored groups keep the same n4: m = 32 is the conjugate of P[7].
    auto group = [&](int m, int n4) { return m <= 28 ? P[m / 4][n4] : conj(P[(60 - m) / 4][n4]); };
    RVec x(60);
    for (int n4 = 0; n4 < 4; ++n4) {
        // Stage 2: the 3-point transforms of k5 = 0 (real results), 1 and 2.
        Real R0[3];
        {
            const Real b0 = group(0, n4).re;
            const Cplx b1 = group(20, n4);
            const Real t = b0 - b1.re * half, w = b1.im * s3;
            R0[0] = b0 + b1.re;
            R0[1] = t + w;
            R0[2] = t - w;
        }
        CVec R[3];
        // Row k5 holds (12 k5 + 20 k3) mod 60, so 64 wraps to 4.
        const int members[3][3] = {{0, 20, 40}, {12, 32, 52}, {24, 44, 4}};
        for (int k5 = 1; k5 <= 2; ++k5) {
            const Cplx b0 = group(members[k5][0], n4), b1 = group(members[k5][1], n4), b2 = group(members[k5][2], n4);
            const Cplx s = b1 + b2, d = b1 - b2;
            const Cplx t = b0 - s * half, w = d * s3;
            R[k5] = {b0 + s, t + mulMinusI(w), t + mulPlusI(w)};
        }
        // Stage 3: the real-output 5-point transforms.
        for (int n3 = 0; n3 < 3; ++n3) {
            const RVec y = realOutputFive(R0[n3], R[1][n3], R[2][n3]);
            // n4 = 1, n3 = 2, n5 = 3 sum to 91 and write x[31].
            for (int n5 = 0; n5 < 5; ++n5) x[(15 * n4 + 20 * n3 + 12 * n5) % 60] = y[n5];
        }
    }
    return x;
}

}  // namespace zdt::gen
