// DirectPrimeDFT of an odd prime on real samples: the half spectrum X[0..L],
// L = (p - 1)/2, with the association of the real forward plans.
#pragma once

#include <vector>

#include "graph.h"

namespace zdt::gen {

// DirectPrimeDFT of odd prime p = x.size() with root exponent R on real
// values: a_j = x[j] + x[p-j], b_j = x[j] - x[p-j] (j = 1..L natural order);
// X[0] = ((a_1 + a_2) + ...) + x[0]; Re k: when the first coefficient is
// positive ((c a_1 +- ...) ...) + x[0], else ((x[0] +- c a_1) +- ...);
// Im k = -(S_k), S_k = sum_j sin(2 pi R j k/p) b_j summed from its first
// positive term in the order `sineOrder[k-1]` (1-based pair indices; empty:
// natural order), and likewise the cosine terms in `cosineOrder[k-1]`.
// Returns X[0..L].
struct RealDirectPrimeOptions {
    std::vector<std::vector<int>> sineOrder;
    std::vector<std::vector<int>> cosineOrder;
};
CVec realDirectPrime(const RVec& x, int R = 1, const RealDirectPrimeOptions& opt = {});

}  // namespace zdt::gen
