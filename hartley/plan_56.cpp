// Hartley length 56: Good-Thomas 8x7 in Hartley form.  Class 0 by the
// radix-2 split of the 8-point Hartley transform; the classes c and 7 - c
// packed as one complex sequence (pair sums real, pair differences
// imaginary) and transformed by the complex 8-point DFT with root w8^7
// (Cooley-Tukey 2x4), which yields the sums and differences of their 8-point
// Hartley transforms; then the 7-point rows in Hartley form.
#include "constant_listings.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 56, "GoodThomasStep 8x7 in Hartley form, the class pairs packed through CooleyTukeyStep 2x4", 158,
                 422, 7) {
    literal(sqrtHalf(), "0.7071067811865476");
    list7();
    const int N = 56;
    RVec x = hartleyInputs();
    // Class 0: the 8-point Hartley transform of z[m] = x[7m].
    RVec G0(8);
    {
        RVec z(8);
        for (int m = 0; m < 8; ++m) z[m] = x[(7 * m) % N];
        Real a = z[0] + z[4], b = z[0] - z[4], c = z[2] + z[6], d = z[2] - z[6];
        Real K[4] = {a + c, b + d, a - c, b - d};
        Cplx g0{z[1] + z[7], z[1] - z[7]}, g1{z[5] + z[3], z[5] - z[3]};
        Cplx S = g0 + g1, Z = twiddle(g0 - g1, 1, 8);
        Real O[4] = {S.re, Z.re, S.im, Z.im};
        RVec H(8);
        for (int k = 0; k < 4; ++k) {
            H[k] = K[k] + O[k];
            H[k + 4] = K[k] - O[k];
        }
        for (int k1 = 0; k1 < 8; ++k1) G0[k1] = H[(8 - k1) % 8];
    }
    // Class pairs (c, 7 - c): Re Gam[c][k1] = G_c + G_{7-c}, Im Gam[c][k1] the
    // difference read at 8 - k1.
    const Transform eight = ct(2, 4, bf(), ct(2, 2, bf(), bf()));
    CVec Gam[4];
    for (int c = 1; c <= 3; ++c) {
        CVec g(8);
        for (int m = 0; m < 8; ++m) {
            const int n = (7 * m + 8 * c) % N;
            g[m] = {x[n] + x[N - n], x[n] - x[N - n]};
        }
        Gam[c] = eight(g, 7, Stage::Later);
    }
    RVec h(N);
    for (int k1 = 0; k1 < 8; ++k1) {
        const Real A = G0[k1];
        h[(7 * k1) % N] = ((Gam[1][k1].re + Gam[2][k1].re) + Gam[3][k1].re) + A;
        for (int k2 = 1; k2 <= 3; ++k2) {
            std::vector<Real> ct{A}, st;
            for (int c = 1; c <= 3; ++c) {
                const long m = 1L * c * k2;
                ct.push_back(scaled(Gam[c][k1].re, cosC(m, 7), cosSign(m, 7)));
                st.push_back(scaled(Gam[c][k1].im, sinC(m, 7), sinSign(m, 7)));
            }
            Real T = sumFromFirstPositive(ct), U = sumFromFirstPositive(st);
            h[(7 * k1 + 8 * k2) % N] = T + U;
            h[(7 * k1 + 8 * (7 - k2)) % N] = T - U;
        }
    }
    setHartleyOutputs(h);
}

}  // namespace zdt::gen
