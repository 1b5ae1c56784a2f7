// The arrangements of whole real forward lengths that other lengths nest as
// factor transforms (each with a root exponent of its own, R = 1 the plan of
// that length).  The prime lengths computed by a Rader step are in the
// real_rader<p>.h files (realRader13, realRader17, ...).
#pragma once

#include "real_steps.h"

namespace zdt::gen {

// The real 9-point CooleyTukeyStep 3 x 3 of DirectPrimeDFTs (the 9 of the
// composite lengths; the 9-point plan itself is written out otherwise).
inline RealTransform realCooleyTukey3x3() {
    return realCooleyTukey(3, 3, realPrime(), realPrime(), complexPrime());
}
// Length 12: GoodThomasStep 4 x 3, 4 = CooleyTukeyStep 2 x 2.
inline RealTransform realForward12() { return realGoodThomas(4, 3, real4(), realPrime(), complexPrime()); }
// Length 15: GoodThomasStep 3 x 5.
inline RealTransform realForward15() { return realGoodThomas(3, 5, realPrime(), realPrime(), complexPrime()); }
// Length 18: GoodThomasStep 2 x 9, 9 = CooleyTukeyStep 3 x 3.
inline RealTransform realForward18() {
    return realGoodThomas(2, 9, realButterfly(), realCooleyTukey3x3(), complexPrime());
}
// Length 21: GoodThomasStep 7 x 3.
inline RealTransform realForward21() { return realGoodThomas(7, 3, realPrime(), realPrime(), complexPrime()); }
// Length 27: CooleyTukeyStep 9 x 3, 9 = CooleyTukeyStep 3 x 3.
inline RealTransform realForward27() {
    return realCooleyTukey(9, 3, realCooleyTukey3x3(), realPrime(), complexPrime());
}

}  // namespace zdt::gen
