/*
 * Takes both square roots in extended precision and pairs each with a description saying that the
 * doubling is already included.
 */
#include "doubling_folded_constants.h"

namespace zdt::gen {

namespace {
const char* kSqrt3What = "sqrt(3) = 2 sin(pi/3), the doubling folded in";
const char* kSqrt2What = "sqrt(2) = 2 cos(pi/4), the doubling folded in";
}  // namespace

Const sqrt3Folded() { return exactAboveOneC(sqrtq(Exact(3)), kSqrt3What); }
Const sqrt2Folded() { return exactAboveOneC(sqrtq(Exact(2)), kSqrt2What); }

}  // namespace zdt::gen
