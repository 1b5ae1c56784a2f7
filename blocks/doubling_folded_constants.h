// The constants of the real inverse plans with the pair doubling folded in:
// 2 sin(pi/3) = sqrt(3) and 2 cos(pi/4) = sqrt(2), used on an imaginary part
// read without its doubling (imRaw).
#pragma once

#include <string>

#include "graph.h"

namespace zdt::gen {

Const sqrt3Folded();
Const sqrt2Folded();

// Whether a constant described by `what` is one of the two above: the only
// stored values above one a real inverse plan may use.
bool foldsTheDoubling(const std::string& what);

}  // namespace zdt::gen
