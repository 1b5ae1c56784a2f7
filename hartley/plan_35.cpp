// Hartley length 35: Good-Thomas 5x7 in Hartley form.  The 5-point Hartley
// transforms with root w5^2 in symmetric form on column 0 and on the pair
// sums and differences of the partner columns j and 7 - j deliver each row
// in its pair form; the rows are 7-point Hartley transforms with root w7^5
// in symmetric form, whose last additions give the outputs.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair_rows.h"
#include "hartley_pair.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 35, "HartleyGoodThomasStep 5x7, rows by the 7-point Hartley transform with root w7^5", 146, 262, 10) {
    list5();
    list7();
    const int N = 35;
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    auto P = [&](int n) { return n <= N / 2 ? u[n] : u[N - n]; };
    auto Q = [&](int n) { return n <= N / 2 ? v[n] : -v[N - n]; };
    RVec Z = hartley5OfPairs(x[0], u[7], v[7], u[14], v[14], 2, CentreInY0::First);
    std::vector<RVec> ps(5, RVec(4)), pd(5, RVec(4));
    for (int j = 1; j <= 3; ++j) {
        Real p[5], q[5];
        for (int n1 = 0; n1 < 5; ++n1) {
            p[n1] = P((5 * j + 7 * n1) % N);
            q[n1] = Q((5 * j + 7 * n1) % N);
        }
        RVec a(5), b(5);
        hartley5OfColumnPair(p, q, 2, a, b);
        for (int k1 = 0; k1 < 5; ++k1) {
            ps[k1][j] = a[k1];
            pd[k1][j] = b[k1];
        }
    }
    RVec H(N);
    for (int k1 = 0; k1 < 5; ++k1) {
        RVec row = hartley7OfPairs(Z[k1], ps[k1], pd[k1], 5);
        for (int k2 = 0; k2 < 7; ++k2) H[(7 * k1 + 5 * k2) % N] = row[k2];
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
