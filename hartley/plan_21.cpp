// Hartley length 21: Good-Thomas 7x3 of the real forward arrangement (7-point
// real transforms with root w7^3 on the classes n mod 3, sums chained in pair
// order 1, 2, 3, then 3-point transforms across the classes), then the
// combine.
#include "constant_listings.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 21, "GoodThomasStep 7x3, 7-point sums in pair order 1, 2, 3, then HartleyCombine", 68, 132, 8) {
    listPrime(7, {3, 1, 2});
    Const half = cosC(1, 3), s3 = sinC(1, 3);
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    const int N = 21;
    RVec x = hartleyInputs();
    // Y[n2][k1], k1 = 0..3: the 7-point real DFT with root w7^3 of class n2.
    std::vector<CVec> Y(3, CVec(4));
    for (int n2 = 0; n2 < 3; ++n2) {
        RVec c(7);
        for (int n1 = 0; n1 < 7; ++n1) c[n1] = x[(3 * n1 + 7 * n2) % N];
        RVec A(4), B(4);
        for (int j = 1; j <= 3; ++j) {
            A[j] = c[j] + c[7 - j];
            B[j] = c[j] - c[7 - j];
        }
        Y[n2][0] = realC(chain({A[1], A[2], A[3], c[0]}));
        for (int k1 = 1; k1 <= 3; ++k1) {
            std::vector<Real> ct, st;
            for (int j = 1; j <= 3; ++j) {
                long m = 3L * j * k1;
                ct.push_back(scaled(A[j], cosC(m, 7), cosSign(m, 7)));
                st.push_back(scaled(B[j], sinC(m, 7), sinSign(m, 7)));
            }
            // The class's first element last when the first coefficient is positive.
            if (cosSign(3L * k1, 7) > 0) ct.push_back(c[0]);
            else ct.insert(ct.begin(), c[0]);
            Y[n2][k1] = {chain(ct), -chain(st)};
        }
    }
    // 3-point DFTs with root w3 across the classes; output (3 k1 + 7 k2) mod 21.
    std::vector<Cplx> X(N);
    std::vector<bool> have(N, false);
    for (int k1 = 0; k1 <= 3; ++k1) {
        Cplx sum = Y[1][k1] + Y[2][k1], dif = Y[1][k1] - Y[2][k1];
        X[(3 * k1) % N] = Y[0][k1] + sum;
        Cplx m = Y[0][k1] - sum * half;
        Cplx r = mulMinusI(dif * s3);  // -i sin(pi/3) (Y1 - Y2)
        X[(3 * k1 + 7) % N] = m + r;
        X[(3 * k1 + 14) % N] = m - r;
        for (int k2 = 0; k2 < 3; ++k2) have[(3 * k1 + 7 * k2) % N] = true;
    }
    CVec half21(11);
    for (int k = 0; k <= 10; ++k) half21[k] = have[k] ? X[k] : conj(X[N - k]);
    setHartleyOutputs(hartleyCombine(half21, N));
}

}  // namespace zdt::gen
