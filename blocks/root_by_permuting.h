// A transform with root w_n^R (R coprime to n) computed as the plain one
// (R = 1) on the same inputs in the same order: its output k is output
// R k mod n of the plain arrangement.  No operation, only a reading order.
#pragma once

#include <vector>

#include "graph.h"
#include "integers.h"

namespace zdt::gen {

// All n outputs (complex or real values): y[k] = plain[R k mod n].
template <class Value>
std::vector<Value> permuteToRoot(const std::vector<Value>& plain, long R) {
    const long n = static_cast<long>(plain.size());
    std::vector<Value> y(plain.size());
    for (long k = 0; k < n; ++k) y[k] = plain[mod(R * k, n)];
    return y;
}

// The half spectrum X[0..M/2] of a length-M transform of real data: output k
// is output m = R k mod M of the plain half spectrum, its conjugate
// conj X[M - m] above M/2.
inline CVec permuteHalfToRoot(const CVec& plainHalf, long R, int M) {
    CVec y(M / 2 + 1);
    for (int k = 0; 2 * k <= M; ++k) {
        const long m = mod(R * k, M);
        y[k] = 2 * m <= M ? plainHalf[m] : conj(plainHalf[M - m]);
    }
    return y;
}

}  // namespace zdt::gen
