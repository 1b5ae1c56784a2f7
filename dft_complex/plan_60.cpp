// Length 60: GoodThomasStep on the factors 3, 5 and 4, in that stage order,
// n = (20 n1 + 12 n2 + 15 n3) mod 60 on input and the same map on output.
//   Stage 1: twenty 3-point transforms with root w3^2 on the triples
//            x[b], x[b + 20], x[b + 40], b = (12 n2 + 15 n3) mod 60.
//   Stage 2: twelve 5-point transforms with root w5^2, one per (k1, n3), over
//            n2; second difference v3 - v2; cosine sums from v0, the a1 term
//            first.
//   Stage 3: fifteen 4-point transforms (CT 2x2) with root w4^3 = +i over n3,
//            output X[(20 k1 + 12 k2 + 15 k3) mod 60].
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 60, "GT 3x5x4 (3 = Direct(3), 5 = Direct(5), 4 = CT 2x2)", 272, 864, 6) {
    const Const half = cosC(1, 3), h3 = sinC(1, 3);
    const Const c2 = cosC(2, 5), c1 = cosC(1, 5), s2 = sinC(2, 5), s1 = sinC(1, 5);
    literal(half, "0.5");
    literal(h3, "0.8660254037844386");
    literal(c2, "0.8090169943749475");                           // -cos(4pi/5)
    literal(c1, "0.30901699437494745", "0.3090169943749474");    // cos(2pi/5)
    literal(s2, "0.5877852522924731");                           // sin(4pi/5)
    literal(s1, "0.9510565162951535");                           // sin(2pi/5)
    const CVec x = inputs();
    // Stage 1: T[k1][b].
    CVec T[3];
    for (int k1 = 0; k1 < 3; ++k1) T[k1].assign(60, Cplx{});
    for (int n2 = 0; n2 < 5; ++n2)
        for (int n3 = 0; n3 < 4; ++n3) {
            const int b = (12 * n2 + 15 * n3) % 60;
            Cplx a0 = x[b], a1 = x[(b + 20) % 60], a2 = x[(b + 40) % 60];
            Cplx sg = a1 + a2, dl = a1 - a2;
            Cplx tau = a0 - sg * half, mu = dl * h3;
            T[0][b] = a0 + sg;
            T[1][b] = tau + mulPlusI(mu);
            T[2][b] = tau - mulPlusI(mu);
        }
    // Stage 2: U[k1][k2][n3].
    Cplx U[3][5][4];
    for (int k1 = 0; k1 < 3; ++k1)
        for (int n3 = 0; n3 < 4; ++n3) {
            Cplx v[5];
            for (int n2 = 0; n2 < 5; ++n2) v[n2] = T[k1][(12 * n2 + 15 * n3) % 60];
            Cplx sg1 = v[1] + v[4], sg2 = v[2] + v[3], d1 = v[1] - v[4], d2 = v[3] - v[2];
            Cplx y0 = (v[0] + sg1) + sg2;
            Cplx al1 = (v[0] - sg1 * c2) + sg2 * c1;
            Cplx al2 = (v[0] + sg1 * c1) - sg2 * c2;
            Cplx be1 = d1 * s2 + d2 * s1;
            Cplx be2 = d2 * s2 - d1 * s1;
            U[k1][0][n3] = y0;
            U[k1][1][n3] = al1 + mulMinusI(be1);
            U[k1][4][n3] = al1 + mulPlusI(be1);
            U[k1][2][n3] = al2 + mulMinusI(be2);
            U[k1][3][n3] = al2 + mulPlusI(be2);
        }
    // Stage 3.
    for (int k1 = 0; k1 < 3; ++k1)
        for (int k2 = 0; k2 < 5; ++k2) {
            const Cplx* u = U[k1][k2];
            Cplx e0 = u[0] + u[2], e1 = u[0] - u[2], f0 = u[1] + u[3], f1 = u[1] - u[3];
            const int K = (20 * k1 + 12 * k2) % 60;
            setOutput(K, e0 + f0);
            setOutput((K + 15) % 60, e1 + mulPlusI(f1));
            setOutput((K + 30) % 60, e0 - f0);
            setOutput((K + 45) % 60, e1 - mulPlusI(f1));
        }
}

}  // namespace zdt::gen
