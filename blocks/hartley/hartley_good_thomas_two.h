// HartleyGoodThomasStep p then 2 for a length N = 2 p, p odd: the p-point
// Hartley transforms of the halves first, the 2-point stage last, forming
// every output.
#pragma once

#include <functional>

#include "graph.h"

namespace zdt::gen {

// From the N = 2 p samples x: the halves u0[n] = x[2 n] and
// u1[n] = x[(2 n + p) mod N] each through `half`, the p-point Hartley
// transform with root w_p^2 (whose pairs u[n] +- u[p - n] are the pairs
// x[m] +- x[N - m]); then H[2 k mod N] = E[k] + O[k] and
// H[(2 k + p) mod N] = E[k] - O[k].
inline RVec hartleyHalvesThenTwo(const RVec& x, const std::function<RVec(const RVec&)>& half) {
    const int N = static_cast<int>(x.size()), p = N / 2;
    RVec u0(p), u1(p);
    for (int n = 0; n < p; ++n) {
        u0[n] = x[2 * n % N];
        u1[n] = x[(2 * n + p) % N];
    }
    RVec E = half(u0), O = half(u1);
    RVec H(N);
    for (int k = 0; k < p; ++k) {
        H[2 * k % N] = E[k] + O[k];
        H[(2 * k + p) % N] = E[k] - O[k];
    }
    return H;
}

}  // namespace zdt::gen
