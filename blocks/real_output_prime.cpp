/*
 * Both entry points run one routine, which forms a cosine and a sine sum per j up to (p - 1) / 2
 * and writes outputs j and p - j from them; a term-order table, if given, replaces the association
 * of the cosine sums only.
 */
#include "real_output_prime.h"

#include "constant_signs.h"
#include "integers.h"

namespace zdt::gen {

namespace {

// The terms t[k] (k = 0..h) in the listed order.
RVec inOrder(const RVec& t, const std::vector<int>& order) {
    RVec out;
    for (int k : order) out.push_back(t[k]);
    return out;
}

// The block with each cosine sum associated by `sums` or, where `cosineOrder`
// is given, in its listed order.
RVec realOutput(Real z0, const CVec& Z, int p, int rho, Assoc sums, Assoc zeroSum,
                const std::vector<std::vector<int>>* cosineOrder) {
    const int h = (p - 1) / 2;
    RVec y(p);
    {
        RVec t{z0};
        for (int k = 1; k <= h; ++k) t.push_back(Z[k].re);
        y[0] = cosineOrder ? sumInOrder(inOrder(t, (*cosineOrder)[0])) : sumOf(t, zeroSum);
    }
    for (int j = 1; j <= h; ++j) {
        // z0 goes first so that a term's position equals its k, which the order lists index by.
        RVec ct{z0}, st;
        for (int k = 1; k <= h; ++k) {
            // For p = 5, rho = 2, k = j = 2 this is 8 mod 5 = 3.
            long m = mod(long(rho) * k * j, p);
            ct.push_back(scaled(Z[k].re, cosC(m, p), cosSign(m, p)));
            st.push_back(scaled(Z[k].im, sinC(m, p), sinSign(m, p)));
        }
        Real C = cosineOrder ? sumInOrder(inOrder(ct, (*cosineOrder)[j])) : sumOf(ct, sums), S = sumOf(st, sums);
        y[j] = C - S;
        y[p - j] = C + S;
    }
    return y;
}

}  // namespace

RVec realOutputPrime(Real z0, const CVec& Z, int p, int rho, Assoc sums, Assoc zeroSum) {
    return realOutput(z0, Z, p, rho, sums, zeroSum, nullptr);
}

RVec realOutputPrimeOrdered(Real z0, const CVec& Z, int p, int rho, const std::vector<std::vector<int>>& cosineOrder,
                            Assoc sines) {
    // AsWritten has no effect here, since row 0 of the table orders y[0].
    return realOutput(z0, Z, p, rho, sines, Assoc::AsWritten, &cosineOrder);
}

}  // namespace zdt::gen
