/*
 * Builds two constants from extended-precision roots and recognises them again by their
 * description text.
 */
#include "doubling_folded_constants.h"

namespace zdt::gen {

namespace {
const char* kSqrt3What = "sqrt(3) = 2 sin(pi/3), the doubling folded in";
const char* kSqrt2What = "sqrt(2) = 2 cos(pi/4), the doubling folded in";
}  // namespace

Const sqrt3Folded() { return exactC(sqrtq(Exact(3)), kSqrt3What); }
Const sqrt2Folded() { return exactC(sqrtq(Exact(2)), kSqrt2What); }

// Searches for a substring, so a longer description that embeds either text also matches.
bool foldsTheDoubling(const std::string& what) {
    return what.find(kSqrt3What) != std::string::npos || what.find(kSqrt2What) != std::string::npos;
}

}  // namespace zdt::gen
