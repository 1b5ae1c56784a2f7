// Hartley length 22: Good-Thomas 2x11 (x[n] +- x[n+11] first), two 11-point
// transforms with root w11^2 in symmetric form, every sum chained in pair
// order 1, 5, 3, 4, 2, then the combine.
#include "hartley.h"

namespace zdt::gen {

// Because 2 and 11 are coprime, the length splits into two 11-point transforms with no twiddle
// factors between them. Row 0 holds the sums and gives the even outputs, row 1 holds the
// differences and gives the odd ones. Each row is folded into pair sums and differences before its
// cosine and sine chains.
ZDT_PLAN(Hartley, 22, "GoodThomasStep 2x11, sums in pair order 1, 5, 3, 4, 2, then HartleyCombine", 100, 162, 10) {
    const int order[5] = {1, 5, 3, 4, 2};
    const char* cosLit[5] = {"0.41541501300188644", "0.8412535328311812", "0.9594929736144974",
                             "0.14231483827328514", "0.6548607339452851"};
    const char* sinLit[5] = {"0.9096319953545183", "0.5406408174555976", "0.28173255684142967",
                             "0.9898214418809327", "0.7557495743542583"};
    // Each entry is 2 * order[i] mod 11, with m above 5 replaced by 11 - m: order 5 gives 10,
    // hence 1.
    const int cm[5] = {2, 1, 5, 3, 4};
    for (int i = 0; i < 5; ++i) literal(cosC(cm[i], 11), cosLit[i]);
    for (int i = 0; i < 5; ++i) literal(sinC(cm[i], 11), sinLit[i]);
    const int N = 22;
    RVec x = hartleyInputs();
    RVec rows[2] = {RVec(11), RVec(11)};
    for (int n2 = 0; n2 < 11; ++n2) {
        rows[0][n2] = x[(2 * n2) % N] + x[(2 * n2 + 11) % N];
        rows[1][n2] = x[(2 * n2) % N] - x[(2 * n2 + 11) % N];
    }
    RVec H(N);
    for (int r = 0; r < 2; ++r) {
        const RVec& a = rows[r];
        RVec ps(6), pd(6);
        for (int j = 1; j <= 5; ++j) {
            ps[j] = a[j] + a[11 - j];
            pd[j] = a[j] - a[11 - j];
        }
        std::vector<Real> sum{a[0]};
        for (int j : order) sum.push_back(ps[j]);
        H[r * 11] = chain(sum);
        for (int k2 = 1; k2 <= 5; ++k2) {
            std::vector<Real> ct{a[0]}, st;
            for (int j : order) {
                long m = 2L * j * k2;
                ct.push_back(scaled(ps[j], cosC(m, 11), cosSign(m, 11)));
                st.push_back(scaled(pd[j], sinC(m, 11), sinSign(m, 11)));
            }
            Real Hc = chain(ct), Hs = chain(st);
            // The two indices are negatives of each other mod 22: r = 1, k2 = 3 gives 17 and 27
            // mod 22 = 5.
            H[(11 * r + 2 * k2) % N] = Hc + Hs;
            H[(11 * r + 2 * (11 - k2)) % N] = Hc - Hs;
        }
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
