// DirectPrimeDFT of odd prime length p = u.size() with root exponent R.
//  - pairs j = 1..h in the order e_j = g^-(j-1) mod p (g the smallest
//    primitive root): a_j = u[e_j] + u[p-e_j], d_j = u[e_j] - u[p-e_j];
//  - Y[0] and the cosine sums T_k = u[0] + sum_j c_jk a_j: in a first stage
//    whose first coefficient is positive, ((c_1k a_1 +- c_2k a_2) +- ...) + u[0];
//    otherwise ((u[0] +- c_1k a_1) +- c_2k a_2) +- ...; when u[0] is held
//    negated, from the first term that enters with a plus sign;
//  - sine sums P_k = sum_j s_jk Im d_j, Q_k = sum_j -s_jk Re d_j, each from
//    its first positive term, or as the negated positive sum;
//  - Re Y[k] = Re T_k + P_k, Im Y[k] = Im T_k + Q_k, Y[p-k] with the signs turned.
// The optional `sineOrder` gives, per k = 1..h, the order in which the
// terms of both sine sums are taken (pair indices 1..h), for a plan whose
// sine sums are associated otherwise; the first positive rule still applies.
#pragma once

#include <vector>

#include "transform.h"

namespace zdt::gen {

struct DirectPrimeOptions {
    std::vector<std::vector<int>> sineOrder;    // empty: pair order
    std::vector<std::vector<int>> cosineOrder;  // empty: pair order (u[0] placed by the rule)
};
CVec directPrime(const CVec& u, int R, Stage stage, const DirectPrimeOptions& opt = {});

// The pair order e_1..e_h of a prime (1-based pair j at index j-1).
std::vector<int> pairOrder(int p);

// The DirectPrimeDFT of the input's length as a Transform.
Transform dp(DirectPrimeOptions opt = {});

}  // namespace zdt::gen
