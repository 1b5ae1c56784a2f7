// Hartley length 20: Good-Thomas 5x4 in Hartley form, 5-point Hartley
// transforms with root w5^4 on the columns 0 and 2 and on the sums and
// differences of the columns 1 and 3, then 4-point rows whose last additions
// give the outputs.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 20, "HartleyGoodThomasStep 5x4", 32, 104, 4) {
    list5();
    const int N = 20;
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    // The 5-point Hartley transform with root w5^4 in symmetric form, from
    // the centre c0 and the pair sums A[j] and differences B[j] (j = 1, 2):
    // the centre last in a cosine sum whose first coefficient is positive,
    // first otherwise.
    auto five = [&](Real c0, Real A1, Real B1, Real A2, Real B2) {
        RVec Y(5);
        Real A[3] = {zeroR(), A1, A2}, B[3] = {zeroR(), B1, B2};
        Y[0] = (A1 + A2) + c0;
        for (int k = 1; k <= 2; ++k) {
            std::vector<Real> ct, st;
            for (int j = 1; j <= 2; ++j) {
                long m = 4L * j * k;
                ct.push_back(scaled(A[j], cosC(m, 5), cosSign(m, 5)));
                st.push_back(scaled(B[j], sinC(m, 5), sinSign(m, 5)));
            }
            if (cosSign(4L * k, 5) > 0) ct.push_back(c0);
            else ct.insert(ct.begin(), c0);
            Real C = chain(ct), S = chain(st);
            Y[k] = C + S;
            Y[5 - k] = C - S;
        }
        return Y;
    };
    // Column 0 (x0, x4, x8, x12, x16); column 2 (x10, x14, x18, x2, x6).
    RVec Z0 = five(x[0], u[4], v[4], u[8], v[8]);
    RVec Z2 = five(x[10], u[6], -v[6], u[2], -v[2]);
    // Columns 1 and 3 as their sums p and differences q.
    RVec Ap = five(u[5], u[1] + u[9], v[9] - v[1], u[3] + u[7], v[3] - v[7]);
    RVec Bq = five(v[5], v[1] + v[9], u[9] - u[1], -(v[3] + v[7]), u[7] - u[3]);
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
