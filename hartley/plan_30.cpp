// Hartley length 30: Good-Thomas 15x2 in Hartley form, each 15-point
// transform (root w15^2) a Good-Thomas 3x5 in Hartley form with root 1 in
// both factors; the last butterflies give the outputs k and k + 15.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 30, "HartleyGoodThomasStep 15x2, 15 = HartleyGoodThomasStep 3x5", 68, 186, 6) {
    Const half = cosC(1, 3), s3 = sinC(1, 3);
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    list5();
    const int N = 30;
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    auto U = pairSumReader(u, N);
    auto V = pairDifferenceReader(v, N);
    // The 3-point Hartley transform with root w3 from e0 and e1 +- e2.
    auto three = [&](Real e0, Real sum, Real dif) {
        RVec T(3);
        T[0] = e0 + sum;
        Real m = e0 - sum * half, n = dif * s3;
        T[1] = m + n;
        T[2] = m - n;
        return T;
    };
    // The 15-point Hartley transform with root w15^2 of the column whose
    // element n1 is sample (2 n1 + off) mod 30, as Good-Thomas 3x5 (inner
    // map n1 = (5 m1 + 3 m2) mod 15), output (5 k1 + 3 k2) mod 15.
    auto fifteen = [&](int off) {
        auto at = [&](int m2, int m1) { return (2 * ((5 * m1 + 3 * m2) % 15) + off) % N; };
        RVec Z = three(x[at(0, 0)], U(at(0, 1)), V(at(0, 1)));
        std::vector<RVec> a(3), b(3);
        for (int j = 1; j <= 2; ++j) {
            int p0 = at(j, 0), p1 = at(j, 1), p2 = at(j, 2);
            a[j] = three(U(p0), U(p1) + U(p2), V(p1) - V(p2));
            RVec t = three(V(p0), V(p1) + V(p2), U(p1) - U(p2));
            b[j] = RVec(3);
            for (int k1 = 0; k1 < 3; ++k1) b[j][k1] = t[(3 - k1) % 3];
        }
        RVec Y(15);
        for (int k1 = 0; k1 < 3; ++k1) {
            Y[(5 * k1) % 15] = (Z[k1] + a[1][k1]) + a[2][k1];
            for (int k2 = 1; k2 <= 2; ++k2) {
                long m1 = k2, m2 = 2 * k2;
                Real Hc = chain({Z[k1], scaled(a[1][k1], cosC(m1, 5), cosSign(m1, 5)),
                                 scaled(a[2][k1], cosC(m2, 5), cosSign(m2, 5))});
                Real Hs = chain({scaled(b[1][k1], sinC(m1, 5), sinSign(m1, 5)),
                                 scaled(b[2][k1], sinC(m2, 5), sinSign(m2, 5))});
                Y[(5 * k1 + 3 * k2) % 15] = Hc + Hs;
                Y[((5 * k1 - 3 * k2) % 15 + 15) % 15] = Hc - Hs;
            }
        }
        return Y;
    };
    RVec Ze = fifteen(0), Zo = fifteen(15);
    RVec H(N);
    for (int k1 = 0; k1 < 15; ++k1) {
        H[(2 * k1) % N] = Ze[k1] + Zo[k1];
        H[(2 * k1 + 15) % N] = Ze[k1] - Zo[k1];
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
