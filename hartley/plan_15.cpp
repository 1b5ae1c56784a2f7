// Hartley length 15: Good-Thomas 3x5 in Hartley form, 3-point transforms
// with root w3^2 on the columns and column pairs, then 5-point Hartley rows
// with root w5^3 whose last additions give the outputs.
#include "hartley.h"
#include "hartley_pair.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 15, "HartleyGoodThomasStep 3x5", 34, 78, 6) {
    Const half = cosC(1, 3), s3 = sinC(1, 3);
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    literal(cosC(2, 5), "0.8090169943749475");
    literal(cosC(1, 5), "0.30901699437494745");
    literal(sinC(1, 5), "0.9510565162951535");
    literal(sinC(2, 5), "0.5877852522924731");
    const int N = 15;
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    // The 3-point Hartley transform with root w3^2 from e0 and e1 +- e2.
    auto three = [&](Real e0, Real sum, Real dif, Real T[3]) {
        T[0] = e0 + sum;
        Real m = e0 - sum * half, n = dif * s3;
        T[1] = m - n;
        T[2] = m + n;
    };
    Real Z[3], A1[3], A2[3], B1t[3], B2t[3];
    three(x[0], u[5], v[5], Z);
    // Element-wise sums and differences of the columns 1 and 4 and of the
    // columns 2 and 3: first elements u3, v3, u6, v6; e1 +- e2 from the pairs.
    three(u[3], u[2] + u[7], v[2] - v[7], A1);
    three(v[3], -(v[2] + v[7]), u[7] - u[2], B1t);
    three(u[6], u[1] + u[4], -(v[1] + v[4]), A2);
    three(v[6], v[1] - v[4], u[4] - u[1], B2t);
    RVec H(N);
    for (int k1 = 0; k1 < 3; ++k1) {
        int kb = (3 - k1) % 3;  // b(k1) is the difference transform at 3 - k1
        Real a1 = A1[k1], a2 = A2[k1], b1 = B1t[kb], b2 = B2t[kb];
        H[(5 * k1) % N] = (Z[k1] + a1) + a2;
        for (int k2 = 1; k2 <= 2; ++k2) {
            long m1 = 3 * k2, m2 = 6 * k2;
            Real Hc = chain({Z[k1], scaled(a1, cosC(m1, 5), cosSign(m1, 5)), scaled(a2, cosC(m2, 5), cosSign(m2, 5))});
            Real Hs = chain({scaled(b1, sinC(m1, 5), sinSign(m1, 5)), scaled(b2, sinC(m2, 5), sinSign(m2, 5))});
            H[(5 * k1 + 3 * k2) % N] = Hc + Hs;
            H[((5 * k1 - 3 * k2) % N + N) % N] = Hc - Hs;
        }
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
