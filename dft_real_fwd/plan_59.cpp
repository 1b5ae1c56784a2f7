// Length 59: the real forward RaderStep, p = 59, g = 2, r = 1 (M = 58, L = 29),
// first transform GT 29 x 2 of the 29-point real forward Rader steps with root
// w29^2, second transform two real inverse Rader steps of 29 (see
// real_rader59.h).
#include "real_forward_plans.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 59, "RaderStep (p = 59, g = 2), first transform GT 29x2 of 29-point Rader steps, second transform 29-point real inverse Rader steps", 954, 1340, 116) {
    negatedAtStore({});
    setHalfSpectrum(realForwardPlan59(realInputs()));
}

}  // namespace zdt::gen
