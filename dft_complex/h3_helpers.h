// Small arrangements shared by the plans of lengths 22, 23, 26 and 29: the
// real-output odd-prime block of the second inner transforms of a Rader step.
#pragma once

#include <vector>

#include "blocks.h"
#include "graph.h"
#include "real_vectors.h"

namespace zdt::gen::h3 {

// How a sum of more than two terms is associated.
enum class Assoc {
    AsWritten,          // strictly from the left, in the listed order
    FromFirstPositive,  // from the first term that enters with a plus sign
};

inline Real sumOf(const RVec& terms, Assoc assoc) {
    return assoc == Assoc::AsWritten ? sumInOrder(terms) : sumFromFirstPositive(terms);
}

// Real-output block of odd prime length p with root e^(+2 pi i rho/p): from
// the real z0 and the doubled parts of Z[1..h] (Z[0] unused), the p reals
// y[j] = z0 + sum_k (2Re Z[k] cos(2 pi rho k j/p) - 2Im Z[k] sin(2 pi rho k j/p)).
// y[0] = (z0 + 2Re Z[1]) + ...; for j = 1..h the cosine sum C_j (terms z0,
// k = 1..h) and the sine sum S_j (k = 1..h) are formed once, and
// y[j] = C_j - S_j, y[p - j] = C_j + S_j.
inline RVec realOutputPrime(Real z0, const CVec& Z, int p, int rho, Assoc assoc) {
    const int h = (p - 1) / 2;
    const Exact pi = acosq(Exact(-1));
    RVec y(p);
    {
        RVec t{z0};
        for (int k = 1; k <= h; ++k) t.push_back(Z[k].re);
        y[0] = sumOf(t, assoc);
    }
    for (int j = 1; j <= h; ++j) {
        RVec ct{z0}, st;
        for (int k = 1; k <= h; ++k) {
            long m = mod(long(rho) * k * j, p);
            Exact c = cosq(2 * pi * Exact(m) / Exact(p));
            Exact s = sinq(2 * pi * Exact(m) / Exact(p));
            ct.push_back(scaled(Z[k].re, cosC(m, p), c < 0 ? -1 : 1));
            st.push_back(scaled(Z[k].im, sinC(m, p), s < 0 ? -1 : 1));
        }
        Real C = sumOf(ct, assoc), S = sumOf(st, assoc);
        y[j] = C - S;
        y[p - j] = C + S;
    }
    return y;
}

}  // namespace zdt::gen::h3
