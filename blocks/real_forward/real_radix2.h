// Real radix-2 decimation in frequency on real samples.
#pragma once

#include "graph.h"

namespace zdt::gen {

// Real radix-2 decimation in frequency, N = 2, 4, 8, 16, 32, 64 (N = 2 is
// the butterfly): returns X[0..N/2].  The sums a_n = x[n] + x[n + N/2] give
// the even outputs (the same plan of length N/2), the differences the odd
// outputs: classes n = c + 4q, an odd-frequency transform of each, the
// twiddles w_N^(c(2j+1)), then 4-point transforms across the classes.
CVec realRadix2(const RVec& x);

}  // namespace zdt::gen
