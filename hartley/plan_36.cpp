// Hartley length 36: Good-Thomas 4x9 in Hartley form.  The 4-point Hartley
// transforms (root w4, the butterfly on the elements 18 apart first) on
// column 0 and on the pair sums and differences of the partner columns
// j and 9 - j deliver each row in its pair form; the rows are the 9-point
// Hartley transform with sin(pi/3) folded into its rotations (root w9^4),
// whose last additions give the outputs.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 36, "HartleyGoodThomasStep 4x9, rows by the folded 9-point Hartley transform with root w9^4", 72,
         232, 10) {
    list3();
    listNinePointFoldedRoot4();
    const int N = 36;
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    // x[n] + x[N-n] and x[n] - x[N-n] for any n other than 0 and N/2.
    auto P = [&](int n) { return n < N / 2 ? u[n] : u[N - n]; };
    auto Q = [&](int n) { return n < N / 2 ? v[n] : -v[N - n]; };
    // Column 0: Z[k1], the row centres.
    Real e = x[0] + x[18], f = x[0] - x[18];
    RVec Z{e + u[9], f + v[9], e - u[9], f - v[9]};
    // Column pairs: ps[k1][j] = a_j(k1), pd[k1][j] = b_j(k1).
    std::vector<RVec> ps(4, RVec(5)), pd(4, RVec(5));
    for (int j = 1; j <= 4; ++j) {
        int n0 = (4 * j) % N, n1 = (4 * j + 9) % N, n2 = (4 * j + 18) % N, n3 = (4 * j + 27) % N;
        Real sp02 = P(n0) + P(n2), dp02 = P(n0) - P(n2), sp13 = P(n1) + P(n3), dp13 = P(n1) - P(n3);
        Real sq02 = Q(n0) + Q(n2), dq02 = Q(n0) - Q(n2), sq13 = Q(n1) + Q(n3), dq13 = Q(n1) - Q(n3);
        ps[0][j] = sp02 + sp13;
        ps[2][j] = sp02 - sp13;
        pd[0][j] = sq02 + sq13;
        pd[2][j] = sq02 - sq13;
        ps[1][j] = dp02 + dq13;
        ps[3][j] = dp02 - dq13;
        pd[1][j] = dq02 - dp13;
        pd[3][j] = dq02 + dp13;
    }
    RVec H(N);
    for (int k1 = 0; k1 < 4; ++k1) {
        RVec row = hartley9Folded(Z[k1], ps[k1], pd[k1], 4);
        for (int k2 = 0; k2 < 9; ++k2) H[(9 * k1 + 4 * k2) % N] = row[k2];
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
