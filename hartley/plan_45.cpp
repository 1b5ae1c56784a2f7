// Hartley length 45: Good-Thomas 5x9 in Hartley form.  The 5-point Hartley
// transforms with root w5^4 in symmetric form on column 0 and on the pair
// sums and differences of the partner columns j and 9 - j deliver each row
// in its pair form; the rows are the 9-point Hartley transform with sin(pi/3)
// folded into its rotations (root w9^5), whose last additions give the
// outputs.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair_rows.h"
#include "hartley_pair.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 45, "HartleyGoodThomasStep 5x9, rows by the folded 9-point Hartley transform with root w9^5", 162,
         344, 14) {
    list5();
    list3();
    listNinePointFoldedRoot4();
    const int N = 45;
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    // x[n] + x[N-n] and x[n] - x[N-n] for any n other than 0.
    auto P = [&](int n) { return n <= N / 2 ? u[n] : u[N - n]; };
    auto Q = [&](int n) { return n <= N / 2 ? v[n] : -v[N - n]; };
    // Column 0 gives the row centres Z[k1]; the column pairs the rows' pair
    // sums ps[k1][j] = a_j(k1) and differences pd[k1][j] = b_j(k1).
    RVec Z = hartley5OfPairs(x[0], u[9], v[9], u[18], v[18], 4, CentreInY0::Last);
    std::vector<RVec> ps(5, RVec(5)), pd(5, RVec(5));
    for (int j = 1; j <= 4; ++j) {
        Real p[5], q[5];
        for (int n1 = 0; n1 < 5; ++n1) {
            int n = (5 * j + 9 * n1) % N;
            p[n1] = P(n);
            q[n1] = Q(n);
        }
        RVec a(5), b(5);
        hartley5OfColumnPair(p, q, 4, a, b);
        for (int k1 = 0; k1 < 5; ++k1) {
            ps[k1][j] = a[k1];
            pd[k1][j] = b[k1];
        }
    }
    RVec H(N);
    for (int k1 = 0; k1 < 5; ++k1) {
        RVec row = hartley9Folded(Z[k1], ps[k1], pd[k1], 5);
        for (int k2 = 0; k2 < 9; ++k2) H[(9 * k1 + 5 * k2) % N] = row[k2];
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
