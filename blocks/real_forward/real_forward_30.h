// The real-input DFT of length 30 as GoodThomasStep 5x3x2 (GT 5x6, 6 = GT 3x2):
// the real forward plan of length 30, and the even half of the first transform
// of the 61-point Rader step.
#pragma once

#include "real_steps.h"

namespace zdt::gen {

// Rows v[(6 j + 5 n) mod 30] through the real 5-point DirectPrimeDFT; for each
// column the 3-point transforms (real for column 0, complex otherwise), then
// the butterflies.  Half spectrum X[0..15].
inline RealTransform realInput30() {
    return realGoodThomas(5, 6, realPrime(), realGoodThomas(3, 2, realPrime(), realButterfly(), bf()),
                          gt(3, 2, complexPrime(), bf()));
}

}  // namespace zdt::gen
