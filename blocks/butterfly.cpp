/*
 * Builds the two-point sum and difference, directly or as a Transform.
 */
#include "butterfly.h"

#include <stdexcept>
#include <string>

namespace zdt::gen {

CVec butterfly(const CVec& u) {
    if (u.size() != 2) throw std::logic_error("butterfly of length " + std::to_string(u.size()));
    return {u[0] + u[1], u[0] - u[1]};
}

Transform bf() {
    // The root exponent is ignored: w_2^R is -1 for every odd R.
    return [](const CVec& u, int, Stage) { return butterfly(u); };
}

}  // namespace zdt::gen
