// Hartley length 28: Good-Thomas 4x7 in Hartley form, 4-point transforms with
// root w4^3 on column 0 and on the sums and differences of the partner
// columns, then 7-point Hartley rows with root w7^4.
#include "hartley.h"
#include "hartley_pair.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 28, "HartleyGoodThomasStep 4x7", 72, 176, 6) {
    literal(cosC(3, 7), "0.9009688679024191");
    literal(cosC(1, 7), "0.6234898018587335");
    literal(cosC(2, 7), "0.2225209339563144");
    literal(sinC(1, 7), "0.7818314824680298");
    literal(sinC(3, 7), "0.4338837391175581");
    literal(sinC(2, 7), "0.9749279121818236");
    const int N = 28;
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    // x[p] + x[N-p] and x[p] - x[N-p] for any p not 0 or N/2.
    auto U = pairSumReader(u, N);
    auto V = pairDifferenceReader(v, N);
    // The 4-point Hartley transform with root w4^3 from e0 +- e2 and e1 +- e3.
    auto four = [](Real s02, Real d02, Real s13, Real d13) {
        RVec T(4);
        T[0] = s02 + s13;
        T[2] = s02 - s13;
        T[1] = d02 - d13;
        T[3] = d02 + d13;
        return T;
    };
    auto col = [&](int j, int n1) { return (7 * n1 + 4 * j) % N; };
    RVec Z = four(x[0] + x[14], x[0] - x[14], u[7], v[7]);
    std::vector<RVec> a(4), b(4);
    for (int j = 1; j <= 3; ++j) {
        int p0 = col(j, 0), p1 = col(j, 1), p2 = col(j, 2), p3 = col(j, 3);
        a[j] = four(U(p0) + U(p2), U(p0) - U(p2), U(p1) + U(p3), V(p1) - V(p3));
        RVec t = four(V(p0) + V(p2), V(p0) - V(p2), V(p1) + V(p3), U(p1) - U(p3));
        b[j] = RVec(4);
        for (int k1 = 0; k1 < 4; ++k1) b[j][k1] = t[(4 - k1) % 4];
    }
    RVec H(N);
    for (int k1 = 0; k1 < 4; ++k1) {
        H[(7 * k1) % N] = chain({Z[k1], a[1][k1], a[2][k1], a[3][k1]});
        for (int k2 = 1; k2 <= 3; ++k2) {
            std::vector<Real> ct{Z[k1]}, st;
            for (int j = 1; j <= 3; ++j) {
                long m = 4L * j * k2;
                ct.push_back(scaled(a[j][k1], cosC(m, 7), cosSign(m, 7)));
                st.push_back(scaled(b[j][k1], sinC(m, 7), sinSign(m, 7)));
            }
            Real Hc = chain(ct), Hs = chain(st);
            H[(7 * k1 + 4 * k2) % N] = Hc + Hs;
            H[((7 * k1 - 4 * k2) % N + N) % N] = Hc - Hs;
        }
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
