// Hartley length 27: Cooley-Tukey 9x3 in Hartley form.  Class 0 by the
// 9-point Hartley transform with sin(pi/3) folded into its rotations; the
// classes 1 and -1 together, over their mirrored pairs, as two 9-point
// transforms in 3x3 form with plain rotations; then the rotations by
// 2 pi k1/27 with sin(pi/3) folded into R', and the last 3-point steps.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 27, "CooleyTukeyStep 9x3 in Hartley form, sin(pi/3) folded into the last rotations", 100, 190, 36) {
    Const half = cosC(1, 3), s3 = sinC(1, 3);
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    listFoldedNinePointRoot1();
    literal(sinC(4, 9), "0.3420201433256687");
    literal(cosC(4, 9), "0.9396926207859084");
    literal(cosC(1, 27), "0.9730448705798238");
    literal(sinC(1, 27), "0.23061587074244017");
    literal(cosC(4, 27), "0.5971585917027862");
    literal(sinC(4, 27), "0.8021231927550437");
    literal(sinC(7, 27), "0.9983081582712682");
    literal(cosC(7, 27), "0.05814482891047583");
    literal(cosC(2, 27), "0.8936326403234123");
    literal(sinC(2, 27), "0.44879918020046217");
    literal(cosC(5, 27), "0.39607976603915684");
    literal(sinC(5, 27), "0.918216106880274");
    literal(sinC(8, 27), "0.9579895123154889");
    literal(cosC(8, 27), "0.28680323271109026");
    literal(foldedC(s3, cosC(1, 27)), "0.8426815769442687");
    literal(foldedC(s3, sinC(1, 27)), "0.19971920257882164");
    literal(foldedC(s3, cosC(2, 27)), "0.7739085681710371");
    literal(foldedC(s3, sinC(2, 27)), "0.3886714912512303");
    literal(foldedC(s3, cosC(4, 27)), "0.5171545105027521");
    literal(foldedC(s3, sinC(4, 27)), "0.6946590618905498");
    literal(foldedC(s3, cosC(5, 27)), "0.3430151393149068");
    literal(foldedC(s3, sinC(5, 27)), "0.7951984747223645");
    literal(foldedC(s3, sinC(7, 27)), "0.8645602258681743");
    literal(foldedC(s3, cosC(7, 27)), "0.05035489893517193");
    literal(foldedC(s3, sinC(8, 27)), "0.8296432542242786");
    literal(foldedC(s3, cosC(8, 27)), "0.24837888541530426");
    const int N = 27;
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    auto U = pairSumReader(u, N);
    auto V = pairDifferenceReader(v, N);
    // Class 0 (x[3 n1]): the folded 9-point transform with r = 1.
    RVec ps(5), pd(5);
    for (int n = 1; n <= 4; ++n) {
        ps[n] = u[3 * n];
        pd[n] = v[3 * n];
    }
    RVec T0 = hartley9Folded(x[0], ps, pd, 1);
    // Classes 1 and -1: P[k] = T1[k] + T-1[k], Q[k] = T1[9-k] - T-1[9-k] from
    // sigma[n] = x[3n+1] + x[26-3n] and delta[n] = x[3n+1] - x[26-3n], n = 0..8,
    // in 3x3 form over the sub-classes n = 3m + c (the groups of indices 1 and 8,
    // 4 and 5, 7 and 2 modulo 9).
    Real Rr[3][3], Rq[3][3];  // [c][kappa]: rotated p and q
    for (int c = 0; c < 3; ++c) {
        Real sg0 = U(3 * c + 1), sg1 = U(3 * (c + 3) + 1), sg2 = U(3 * (c + 6) + 1);
        Real dl0 = V(3 * c + 1), dl1 = V(3 * (c + 3) + 1), dl2 = V(3 * (c + 6) + 1);
        Real sS = sg1 + sg2, sD = sg1 - sg2, dS = dl1 + dl2, dD = dl1 - dl2;
        Real p[3], q[3];
        p[0] = sg0 + sS;
        q[0] = dl0 + dS;
        Real cp = sg0 - sS * half, cq = dl0 - dS * half, sp = dD * s3, sq = sD * s3;
        p[1] = cp + sp;
        p[2] = cp - sp;
        q[1] = cq - sq;
        q[2] = cq + sq;
        for (int kappa = 0; kappa < 3; ++kappa) {
            long m = 1L * c * kappa;
            if (m == 0) {
                Rr[c][kappa] = p[kappa];
                Rq[c][kappa] = q[kappa];
                continue;
            }
            Const cc = cosC(m, 9), ss = sinC(m, 9);
            int cg = cosSign(m, 9), sgn = sinSign(m, 9);
            Rr[c][kappa] = scaled(p[kappa], cc, cg) + scaled(q[kappa], ss, sgn);
            Rq[c][kappa] = scaled(q[kappa], cc, cg) - scaled(p[kappa], ss, sgn);
        }
    }
    RVec P(9), Q(9);
    for (int kappa = 0; kappa < 3; ++kappa) {
        Real rS = Rr[1][kappa] + Rr[2][kappa], rD = Rr[1][kappa] - Rr[2][kappa];
        Real qS = Rq[1][kappa] + Rq[2][kappa], qD = Rq[1][kappa] - Rq[2][kappa];
        P[kappa] = Rr[0][kappa] + rS;
        Q[kappa] = Rq[0][kappa] + qS;
        Real mp = Rr[0][kappa] - rS * half, mq = Rq[0][kappa] - qS * half;
        Real a = qD * s3, b = rD * s3;
        P[kappa + 3] = mp + a;
        P[kappa + 6] = mp - a;
        Q[kappa + 3] = mq - b;
        Q[kappa + 6] = mq + b;
    }
    RVec H(N);
    H[0] = T0[0] + P[0];
    {
        Real m = T0[0] - P[0] * half, q = Q[0] * s3;
        H[9] = m + q;
        H[18] = m - q;
    }
    for (int k1 = 1; k1 < 9; ++k1) {
        Const c = cosC(k1, N), s = sinC(k1, N);
        Const fc = foldedC(s3, c), fs = foldedC(s3, s);
        int cg = cosSign(k1, N), sg = sinSign(k1, N);
        Real R = scaled(P[k1], c, cg) + scaled(Q[k1], s, sg);
        Real Rp = scaled(Q[k1], fc, cg) - scaled(P[k1], fs, sg);
        H[k1] = T0[k1] + R;
        Real m = T0[k1] - R * half;
        H[k1 + 9] = m + Rp;
        H[k1 + 18] = m - Rp;
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
