// Hartley length 10: Good-Thomas in Hartley form, the 2-point factor first and
// the 5-point factor last, the outputs formed by the last additions.
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 10, "HartleyGoodThomasStep 2x5", 16, 42, 4) {
    Const c2 = cosC(2, 5), c1 = cosC(1, 5), s2 = sinC(2, 5), s1 = sinC(1, 5);
    literal(c2, "0.8090169943749475");
    literal(c1, "0.30901699437494745");
    literal(s2, "0.5877852522924731");
    literal(s1, "0.9510565162951535");
    RVec x = hartleyInputs();
    RVec s(5), d(5);
    for (int n = 1; n <= 4; ++n) {
        s[n] = x[n] + x[10 - n];
        d[n] = x[n] - x[10 - n];
    }
    Real Z[2] = {x[0] + x[5], x[0] - x[5]};
    Real a[2] = {s[2] + s[3], s[2] - s[3]};
    Real a2[2] = {s[1] + s[4], s[4] - s[1]};
    Real b[2] = {d[2] - d[3], d[2] + d[3]};
    Real b2[2] = {d[4] - d[1], d[4] + d[1]};
    // Output indices (5 k1 + 2 k2) mod 10 of: the sum, G + S, G - S, G' + S', G' - S'.
    const int at[2][5] = {{0, 2, 8, 6, 4}, {5, 7, 3, 1, 9}};
    RVec H(10);
    for (int r = 0; r < 2; ++r) {
        Real G = (Z[r] - a[r] * c2) + a2[r] * c1;
        Real S = b[r] * s2 - b2[r] * s1;
        Real Gp = (a[r] * c1 + Z[r]) - a2[r] * c2;
        Real Sp = b[r] * s1 + b2[r] * s2;
        H[at[r][0]] = (Z[r] + a[r]) + a2[r];
        H[at[r][1]] = G + S;
        H[at[r][2]] = G - S;
        H[at[r][3]] = Gp + Sp;
        H[at[r][4]] = Gp - Sp;
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
