// The constants of the real inverse plans with the pair doubling folded in:
// 2 sin(pi/3) = sqrt(3) and 2 cos(pi/4) = sqrt(2), used on an imaginary part
// read without its doubling (imRaw).
#pragma once

#include "graph.h"

namespace zdt::gen {

Const sqrt3Folded();
Const sqrt2Folded();

}  // namespace zdt::gen
