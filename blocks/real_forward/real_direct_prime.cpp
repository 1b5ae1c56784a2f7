/*
 * Evaluates a real-input DFT of odd length directly, pairing samples j and p - j so that sums meet
 * only cosines and differences only sines. The order of additions is settled separately for each
 * output, from the caller's lists and the sign of the leading cosine.
 */
#include "real_direct_prime.h"

#include "constant_signs.h"

namespace zdt::gen {

namespace {
// C++ % keeps the dividend's sign, so the second reduction brings negative root exponents into
// 0..n-1.
long residue(long a, long n) { return ((a % n) + n) % n; }

// The term order of output k: the one given, or the natural order 1..L.
std::vector<int> termOrder(const std::vector<std::vector<int>>& given, int k, int L) {
    if (static_cast<int>(given.size()) >= k && !given[k - 1].empty()) return given[k - 1];
    std::vector<int> order;
    for (int j = 1; j <= L; ++j) order.push_back(j);
    return order;
}
}  // namespace

CVec realDirectPrime(const RVec& x, int R, const RealDirectPrimeOptions& opt) {
    const int p = static_cast<int>(x.size());
    const int L = (p - 1) / 2;
    RVec a(L + 1), b(L + 1);
    for (int j = 1; j <= L; ++j) {
        a[j] = x[j] + x[p - j];
        b[j] = x[j] - x[p - j];
    }
    CVec X(L + 1);
    RVec as(a.begin() + 1, a.end());
    X[0] = realC(sumInOrder(as) + x[0]);
    for (int k = 1; k <= L; ++k) {
        const std::vector<int> co = termOrder(opt.cosineOrder, k, L), so = termOrder(opt.sineOrder, k, L);
        RVec ct, st;
        for (int j : co) {
            long m = residue(static_cast<long>(R) * j * k, p);
            ct.push_back(scaled(a[j], cosC(m, p), cosSign(m, p)));
        }
        for (int j : so) {
            long m = residue(static_cast<long>(R) * j * k, p);
            st.push_back(scaled(b[j], sinC(m, p), sinSign(m, p)));
        }
        long m0 = residue(static_cast<long>(R) * co[0] * k, p);
        Real re;
        // Keeps the sum from opening with a negated term. For p = 7, R = 1 in natural order, k = 1
        // has m0 = 1 (positive, x[0] last) and k = 3 has m0 = 3 (negative, x[0] first).
        if (cosSign(m0, p) > 0) {
            re = sumInOrder(ct) + x[0];
        } else {
            RVec t{x[0]};
            t.insert(t.end(), ct.begin(), ct.end());
            re = sumInOrder(t);
        }
        X[k] = {re, -sumFromFirstPositive(st)};
    }
    return X;
}

}  // namespace zdt::gen
