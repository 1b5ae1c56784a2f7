// Butterfly: Y0 = u0 + u1, Y1 = u0 - u1 (any odd root exponent).
#pragma once

#include "transform.h"

namespace zdt::gen {

CVec butterfly(const CVec& u);
// The butterfly as a Transform.
Transform bf();

}  // namespace zdt::gen
