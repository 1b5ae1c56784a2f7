// Hartley length 14: Good-Thomas 2x7 in Hartley form, the 2-point additions
// applied to the pair sums and differences, 7-point sums with root w7^2
// chained in Good's pair order, then the combine.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 14, "HartleyGoodThomasStep 2x7, then HartleyCombine", 36, 74, 6) {
    listPrime(7, {2, 3, 1});
    const int N = 14;
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    Real e0 = x[0] + x[7], o0 = x[0] - x[7];
    RVec us(4), ud(4), vs(4), vd(4);
    for (int n = 1; n <= 3; ++n) {
        us[n] = u[n] + u[7 - n];
        ud[n] = u[n] - u[7 - n];
        vs[n] = v[n] + v[7 - n];
        vd[n] = v[n] - v[7 - n];
    }
    const int order[3] = {2, 3, 1};
    RVec H(N);
    for (int k = 1; k <= 6; ++k) {
        bool even = k % 2 == 0;
        std::vector<Real> ct{even ? e0 : o0}, st;
        for (int n : order) {
            long m = (static_cast<long>(n) * k) % N;
            ct.push_back(scaled(even ? us[n] : ud[n], cosC(m, N), cosSign(m, N)));
            st.push_back(scaled(even ? vd[n] : vs[n], sinC(m, N), sinSign(m, N)));
        }
        Real Hc = chain(ct), Hs = chain(st);
        H[k] = Hc + Hs;
        H[N - k] = Hc - Hs;
    }
    H[0] = chain({us[2], us[3], us[1], e0});
    H[7] = chain({ud[2], -ud[3], -ud[1], o0});
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
