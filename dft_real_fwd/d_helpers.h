// Helpers of the real forward plans of lengths 47 to 53.
#pragma once

#include "b_helpers.h"

namespace zdt::gen::d {

using b::HalfT;

// A real factor transform with root w_M^R computed as the ordinary
// transform: output k is output R k mod M of the unrotated block (the
// conjugate of output M - m above M/2).
inline HalfT rotated(std::function<CVec(const RVec&)> block) {
    return [block](const RVec& v, int R) {
        const int M = static_cast<int>(v.size());
        CVec X = block(v), Y(M / 2 + 1);
        for (int k = 0; 2 * k <= M; ++k) {
            const long m = b::modN(long(R) * k, M);
            Y[k] = 2 * m <= M ? X[m] : conj(X[M - m]);
        }
        return Y;
    };
}

}  // namespace zdt::gen::d
