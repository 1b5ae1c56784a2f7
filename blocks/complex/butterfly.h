// Butterfly: Y0 = u0 + u1, Y1 = u0 - u1 (any odd root exponent).
#pragma once

#include "transform.h"

namespace zdt::gen {

CVec butterfly(const CVec& u);
// The butterfly as a Transform.
Transform bf();

// The butterflies of two halves of a real sequence: y[m] = e[m] + o[m] and
// y[m + h] = e[m] - o[m], h the length of e and o (the last step of a radix-2
// split into even- and odd-indexed parts).
RVec halvesButterfly(const RVec& e, const RVec& o);

}  // namespace zdt::gen
