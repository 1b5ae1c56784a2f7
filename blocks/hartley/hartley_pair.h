// The pair form of the Hartley transform: the pair sums x[k] + x[N-k] and
// differences x[N-k] - x[k] (0 < k < N/2) are the doubled real and imaginary
// parts of a Hermitian sequence Z whose inverse DFT is the Hartley transform
// of x; Z[0] = x[0] and, for even N, Z[N/2] = x[N/2].  A real inverse plan
// that reads this sequence in place of its doubled half spectrum yields the
// Hartley values at its outputs (no value doubled or halved).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "graph.h"

namespace zdt::gen {

// The pair sums u[n] = x[n] + x[N-n] and differences v[n] = x[n] - x[N-n]
// for 0 < n < N/2, formed in that order (u[n] then v[n], n ascending); u and v
// get (N + 1) / 2 elements, of which element 0 stays unset.
inline void pairSumsAndDifferences(const RVec& x, RVec& u, RVec& v) {
    const int n = static_cast<int>(x.size());
    u.assign((n + 1) / 2, Real{});
    v.assign((n + 1) / 2, Real{});
    for (int k = 1; 2 * k < n; ++k) {
        u[k] = x[k] + x[n - k];
        v[k] = x[k] - x[n - k];
    }
}

// The pair sums and the pair differences read at any index p (taken modulo
// N) other than 0 and N/2: u[p] and v[p] below the middle, u[N-p] and -v[N-p]
// beyond it.
inline std::function<Real(int)> pairSumReader(const RVec& u, int n) {
    return [&u, n](int p) {
        p %= n;
        return 2 * p < n ? u[p] : u[n - p];
    };
}
inline std::function<Real(int)> pairDifferenceReader(const RVec& v, int n) {
    return [&v, n](int p) {
        p %= n;
        return 2 * p < n ? v[p] : -v[n - p];
    };
}

// The Hermitian sequence of the Hartley samples x, read as a doubled half
// spectrum H(k) for k = 0..N-1 (H(N-k) = conj H(k)); the N - 1 (odd N) or
// N - 2 (even N) pair operations are formed here, once.
inline std::function<Cplx(int)> hartleyPairSpectrum(const RVec& x) {
    const int n = static_cast<int>(x.size());
    auto pairs = std::make_shared<std::vector<Cplx>>(n / 2 + 1);
    (*pairs)[0] = realC(x[0]);
    for (int k = 1; 2 * k < n; ++k) (*pairs)[k] = Cplx{x[k] + x[n - k], x[n - k] - x[k]};
    if (n % 2 == 0) (*pairs)[n / 2] = realC(x[n / 2]);
    return [pairs, n](int k) {
        k = ((k % n) + n) % n;
        return 2 * k <= n ? (*pairs)[k] : conj((*pairs)[n - k]);
    };
}

}  // namespace zdt::gen
