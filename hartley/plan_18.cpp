// Hartley length 18: Good-Thomas 2x9 in Hartley form, the rows by the
// 9-point Hartley transform with sin(pi/3) folded into its rotations (root
// w9^2), the outputs formed by its last additions.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 18, "HartleyGoodThomasStep 2x9, rows by the folded 9-point Hartley transform", 36, 98, 10) {
    Const half = cosC(1, 3), s3 = sinC(1, 3);
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    listNinePointFolded();
    const int N = 18;
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    Real a0 = x[0] + x[9], b0 = x[0] - x[9];
    RVec aps(5), apd(5), bps(5), bpd(5);
    for (int n2 = 1; n2 <= 4; ++n2) {
        int m = (2 * n2) % 9;
        aps[n2] = u[m] + u[9 - m];
        apd[n2] = v[m] - v[9 - m];
        bps[n2] = u[m] - u[9 - m];
        bpd[n2] = v[m] + v[9 - m];
    }
    RVec A = hartley9Folded(a0, aps, apd, 2);
    RVec B = hartley9Folded(b0, bps, bpd, 2);
    RVec H(N);
    for (int j = 0; j < 9; ++j) {
        H[(2 * j) % N] = A[j];
        H[(9 + 2 * j) % N] = B[j];
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
