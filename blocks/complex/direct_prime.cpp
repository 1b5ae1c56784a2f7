/*
 * Computes a transform of odd prime length directly from cosine and sine sums. Inputs are first
 * folded into sums and differences of the pairs n and p - n; each output pair k and p - k then
 * shares one cosine part and one sine part. The options set the order of the terms within the
 * sums, and the stage decides where u[0] enters.
 */
#include "direct_prime.h"

#include <stdexcept>
#include <string>

#include "constant_signs.h"
#include "integers.h"

namespace zdt::gen {

// Takes one index from each pair {n, p - n}: the first h powers of a primitive root's inverse
// contain no two that are negatives mod p. For p = 7 and root 3 the inverse is 5, giving 1, 5, 4.
std::vector<int> pairOrder(int p) {
    int h = (p - 1) / 2;
    long ginv = modInverse(primitiveRoot(p), p);
    std::vector<int> e(h);
    for (int j = 0; j < h; ++j) e[j] = static_cast<int>(powMod(ginv, j, p));
    return e;
}

CVec directPrime(const CVec& u, int R, Stage stage, const DirectPrimeOptions& opt) {
    const int p = static_cast<int>(u.size());
    const int h = (p - 1) / 2;
    R = static_cast<int>(mod(R, p));
    if (p < 3 || R == 0) throw std::logic_error("direct transform of length " + std::to_string(p));
    std::vector<int> e = pairOrder(p);
    CVec a(h), d(h);
    for (int j = 0; j < h; ++j) {
        a[j] = u[e[j]] + u[p - e[j]];
        d[j] = u[e[j]] - u[p - e[j]];
    }
    auto orderOf = [&](const std::vector<std::vector<int>>& o, int k) {
        std::vector<int> idx(h);
        if (o.empty()) {
            for (int j = 0; j < h; ++j) idx[j] = j;
        } else {
            // The given orders are 1-based in both k and the pair number; at() throws if a row or
            // entry is absent.
            for (int j = 0; j < h; ++j) idx[j] = o.at(k - 1).at(j) - 1;
        }
        return idx;
    };
    // A cosine sum over signed terms t_1..t_h (in pair order) with u[0].
    auto cosineSum = [&](const RVec& t, Real u0) {
        Real firstTerm = zeroR();
        for (Real r : t)
            if (!r.zero()) {
                firstTerm = r;
                break;
            }
        // In the first stage u[0] is added last if the first nonzero term is positive; otherwise
        // it leads the list.
        if (stage == Stage::First && !firstTerm.zero() && !firstTerm.neg) return sumFromFirstPositive(t) + u0;
        RVec all{u0};
        all.insert(all.end(), t.begin(), t.end());
        return sumFromFirstPositive(all);
    };
    CVec Y(p);
    {
        RVec tr, ti;
        for (int j = 0; j < h; ++j) {
            tr.push_back(a[j].re);
            ti.push_back(a[j].im);
        }
        Y[0] = {cosineSum(tr, u[0].re), cosineSum(ti, u[0].im)};
    }
    for (int k = 1; k <= h; ++k) {
        std::vector<int> co = orderOf(opt.cosineOrder, k), so = orderOf(opt.sineOrder, k);
        RVec tr, ti, pr, qr;
        // The terms of pair j: the cosine terms of a_j, the sine terms of d_j.
        for (int j : co) {
            // Reducing the exponent mod p picks the constant: p = 5, R = 1, e[j] = 3, k = 2 gives
            // m = 1.
            const long m = mod(long(R) * e[j] * k, p);
            tr.push_back(scaled(a[j].re, cosC(m, p), cosSign(m, p)));
            ti.push_back(scaled(a[j].im, cosC(m, p), cosSign(m, p)));
        }
        for (int j : so) {
            const long m = mod(long(R) * e[j] * k, p);
            // The sine part is -i times d_j, hence the swapped re and im and the negated sign in
            // qr.
            pr.push_back(scaled(d[j].im, sinC(m, p), sinSign(m, p)));
            qr.push_back(scaled(d[j].re, sinC(m, p), -sinSign(m, p)));
        }
        Cplx T{cosineSum(tr, u[0].re), cosineSum(ti, u[0].im)};
        Real P = sumFromFirstPositive(pr), Q = sumFromFirstPositive(qr);
        // Cosine is even and sine odd in k, so p - k needs only the opposite sign on P and Q.
        Y[k] = {T.re + P, T.im + Q};
        Y[p - k] = {T.re - P, T.im - Q};
    }
    return Y;
}

Transform dp(DirectPrimeOptions opt) {
    return [opt](const CVec& u, int R, Stage s) { return directPrime(u, R, s, opt); };
}

}  // namespace zdt::gen
