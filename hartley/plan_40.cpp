// Hartley length 40: Good-Thomas 5x8 in Hartley form.  5-point Hartley
// transforms with root w5^3 on the columns 0 and 4 and on the sums and
// differences of the partner columns, then 8-point rows with root w8^5 split
// by the parity of the columns, the last butterflies giving the outputs.
#include "hartley.h"
#include "hartley_pair.h"
#include "hartley_pair_rows.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 40, "HartleyGoodThomasStep 5x8", 74, 258, 5) {
    literal(cosC(2, 5), "0.8090169943749475");
    literal(cosC(1, 5), "0.30901699437494745");
    literal(sinC(1, 5), "0.9510565162951535");
    literal(sinC(2, 5), "0.5877852522924731");
    Const r2 = sqrtHalf();
    literal(r2, "0.7071067811865476");
    const int N = 40;
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    auto U = pairSumReader(u, N);
    auto V = pairDifferenceReader(v, N);
    auto col = [&](int j, int n1) { return (8 * n1 + 5 * j) % N; };
    RVec Z0 = hartley5OfPairs(x[0], U(col(0, 1)), V(col(0, 1)), U(col(0, 2)), V(col(0, 2)), 3, CentreInY0::Last);
    RVec Z4 = hartley5OfPairs(x[20], U(col(4, 1)), V(col(4, 1)), U(col(4, 2)), V(col(4, 2)), 3, CentreInY0::Last);
    std::vector<RVec> a(4), b(4);
    for (int j = 1; j <= 3; ++j) {
        int p0 = col(j, 0), p1 = col(j, 1), p2 = col(j, 2), p3 = col(j, 3), p4 = col(j, 4);
        a[j] = hartley5OfPairs(U(p0), U(p1) + U(p4), V(p1) - V(p4), U(p2) + U(p3), V(p2) - V(p3), 3, CentreInY0::Last);
        RVec t = hartley5OfPairs(V(p0), V(p1) + V(p4), U(p1) - U(p4), V(p2) + V(p3), U(p2) - U(p3), 3, CentreInY0::Last);
        b[j] = RVec(5);
        for (int k1 = 0; k1 < 5; ++k1) b[j][k1] = t[(5 - k1) % 5];
    }
    RVec H(N);
    for (int k1 = 0; k1 < 5; ++k1) {
        Real zs = Z0[k1] + Z4[k1], zd = Z0[k1] - Z4[k1];
        Real E[4] = {zs + a[2][k1], zd + b[2][k1], zs - a[2][k1], zd - b[2][k1]};
        Real p = (a[1][k1] - a[3][k1]) * r2, q = (b[1][k1] + b[3][k1]) * r2;
        Real O[4] = {a[1][k1] + a[3][k1], -(p + q), b[1][k1] - b[3][k1], p - q};
        for (int k2 = 0; k2 < 4; ++k2) {
            H[(8 * k1 + 5 * k2) % N] = E[k2] + O[k2];
            H[(8 * k1 + 5 * k2 + 20) % N] = E[k2] - O[k2];
        }
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
