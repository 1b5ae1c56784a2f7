// Hartley length 11: the real 11-point transform in symmetric form, every sum
// chained in pair order 1, 5, 3, 4, 2, then the combine.
#include <cmath>

#include "hartley.h"

namespace zdt::gen {

// Folds the ten inputs around x[0] into pair sums a[j] and differences b[j], so each k from 1 to 5
// needs one cosine sum C and one sine sum S. C + S gives H[k] and C - S gives H[p - k]. H[0] is a
// plain sum.
ZDT_PLAN(Hartley, 11, "DirectPrimeDFT (p = 11), sums in pair order 1, 5, 3, 4, 2, then HartleyCombine", 50, 70, 10) {
    const int order[5] = {1, 5, 3, 4, 2};
    const char* cosLit[5] = {"0.8412535328311812", "0.9594929736144974", "0.14231483827328514",
                             "0.6548607339452851", "0.41541501300188644"};
    const char* sinLit[5] = {"0.5406408174555976", "0.28173255684142967", "0.9898214418809327",
                             "0.7557495743542583", "0.9096319953545183"};
    for (int i = 0; i < 5; ++i) literal(cosC(order[i], 11), cosLit[i]);
    for (int i = 0; i < 5; ++i) literal(sinC(order[i], 11), sinLit[i]);
    const int p = 11;
    RVec x = hartleyInputs();
    RVec a(6), b(6);
    for (int j = 1; j <= 5; ++j) {
        a[j] = x[j] + x[p - j];
        b[j] = x[j] - x[p - j];
    }
    RVec H(p);
    std::vector<Real> sum;
    for (int j : order) sum.push_back(a[j]);
    sum.push_back(x[0]);
    H[0] = chain(sum);
    const long double twoPi = 6.283185307179586476925286766559L;
    for (int k = 1; k <= 5; ++k) {
        std::vector<Real> ct, st;
        for (int j : order) {
            int m = (j * k) % p;
            // The listed constants are magnitudes, so the sign is passed separately. Neither
            // cosine nor sine can be zero, since p is an odd prime and m stays within 1 to 10. For
            // j = 5, k = 3, m = 4: cosine -0.6549, sine positive.
            int sign = std::cos(twoPi * m / p) > 0 ? 1 : -1;
            ct.push_back(scaled(a[j], cosC(m, p), sign));
            int ssign = std::sin(twoPi * m / p) > 0 ? 1 : -1;
            st.push_back(scaled(b[j], sinC(m, p), ssign));
        }
        // x[0] last where cos(2 pi k/p) is positive, first otherwise.
        if (4 * k < p) ct.push_back(x[0]);
        else ct.insert(ct.begin(), x[0]);
        // No cosine chain opens with a negated term: a[1] leads for k = 1, 2, x[0] otherwise.
        Real C = chain(ct), S = chain(st);
        H[k] = C + S;
        H[p - k] = C - S;
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
