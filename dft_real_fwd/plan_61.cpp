// Length 61: the real forward RaderStep, p = 61, g = 2, r = 1 (M = 60, L = 30),
// first transform the arithmetic of the length 60 (GT 3 x 5 x 4), second
// transform the real inverse of length 30 and the odd-frequency transform of
// length 30 (see real_rader61.h).
#include "real_forward_plans.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 61, "RaderStep (p = 61, g = 2), first transform GT 3x5x4, even part GT 2x5x3, odd part twiddled GT 5x3", 415, 762, 80) {
    negatedAtStore({});
    setHalfSpectrum(realForwardPlan61(realInputs()));
}

}  // namespace zdt::gen
