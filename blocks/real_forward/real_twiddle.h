// The general twiddle of the real forms of the blocks.
#pragma once

#include "graph.h"

namespace zdt::gen {

// The general twiddle (alpha - i beta) applied to z:
// (alpha zr + beta zi) + i (alpha zi - beta zr), alpha = sa*|alpha|, beta = sb*|beta|.
Cplx realTwiddle(Cplx z, int sa, Const alpha, int sb, Const beta);

}  // namespace zdt::gen
