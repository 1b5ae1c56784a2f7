/*
 * Builds two-point butterflies, on one complex pair or across two real halves.
 */
#include "butterfly.h"

#include <stdexcept>
#include <string>

namespace zdt::gen {

CVec butterfly(const CVec& u) {
    if (u.size() != 2) throw std::logic_error("butterfly of length " + std::to_string(u.size()));
    return {u[0] + u[1], u[0] - u[1]};
}

RVec halvesButterfly(const RVec& e, const RVec& o) {
    // The length comes from e alone, so o must be at least as long. For h = 2, e[1] and o[1] give
    // y[1] and y[3].
    const size_t h = e.size();
    RVec y(2 * h);
    for (size_t m = 0; m < h; ++m) {
        y[m] = e[m] + o[m];
        y[m + h] = e[m] - o[m];
    }
    return y;
}

Transform bf() {
    return [](const CVec& u, int, Stage) { return butterfly(u); };
}

}  // namespace zdt::gen
