/*
 * Unfolds a half spectrum into n real values, writing slots k and n-k together.
 */
#include "hartley_combine.h"

#include <stdexcept>

namespace zdt::gen {

RVec hartleyCombine(const CVec& X, int n) {
    if (static_cast<int>(X.size()) < n / 2 + 1) throw std::logic_error("half spectrum too short");
    RVec H(n);
    H[0] = X[0].re;
    for (int k = 1; 2 * k < n; ++k) {
        H[k] = X[k].re - X[k].im;
        H[n - k] = X[k].re + X[k].im;
    }
    // For n = 8 the loop stops at k = 3, leaving H[4] unset.
    if (n % 2 == 0) H[n / 2] = X[n / 2].re;
    return H;
}

}  // namespace zdt::gen
