// The length-46 real inverse: GoodThomasStep 2x23 from the output side, the
// 23-point Rader steps with root w23^2 (the spectrum of 23 for the root
// w23^-2) of the even and of the odd frequencies first, then 23 butterflies
// writing x[2 m] and x[(23 + 2 m) mod 46].  It serves the length-46 plan and
// the second transform of the 47-point Rader step.
#pragma once

#include "real_inverse_good_thomas.h"
#include "real_rader23.h"

namespace zdt::gen {

// The length-46 real inverse of the doubled half spectrum H (H[0], H[23] real).
inline RVec realInverse46(const SpectrumFn& H) {
    StageTransforms twentyThree;
    twentyThree.realOut = [](int p, int r, const CVec& hv) { return realInvPrimeFactor(realInvRader23, p, r, hv); };
    return realInvGoodThomas(2, 23, false, twentyThree, {}, H);
}

}  // namespace zdt::gen
