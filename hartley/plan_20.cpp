// Hartley length 20: Good-Thomas 5x4 in Hartley form, 5-point Hartley
// transforms with root w5^4 on the columns 0 and 2 and on the sums and
// differences of the columns 1 and 3, then 4-point rows whose last additions
// give the outputs.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair.h"
#include "hartley_pair_rows.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 20, "HartleyGoodThomasStep 5x4", 32, 104, 4) {
    list5();
    const int N = 20;
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    // Column 0 (x0, x4, x8, x12, x16); column 2 (x10, x14, x18, x2, x6).
    RVec Z0 = hartley5OfPairs(x[0], u[4], v[4], u[8], v[8], 4, CentreInY0::Last);
    RVec Z2 = hartley5OfPairs(x[10], u[6], -v[6], u[2], -v[2], 4, CentreInY0::Last);
    // Columns 1 and 3 as their sums p and differences q.
    RVec Ap = hartley5OfPairs(u[5], u[1] + u[9], v[9] - v[1], u[3] + u[7], v[3] - v[7], 4, CentreInY0::Last);
    RVec Bq = hartley5OfPairs(v[5], v[1] + v[9], u[9] - u[1], -(v[3] + v[7]), u[7] - u[3], 4, CentreInY0::Last);
    RVec H(N);
    for (int k1 = 0; k1 < 5; ++k1) {
        Real a1 = Ap[k1], b1 = Bq[(5 - k1) % 5];
        Real Ep = Z0[k1] + Z2[k1], Em = Z0[k1] - Z2[k1];
        H[(4 * k1) % N] = Ep + a1;
        H[(4 * k1 + 10) % N] = Ep - a1;
        H[(4 * k1 + 5) % N] = Em + b1;
        H[(4 * k1 + 15) % N] = Em - b1;
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
