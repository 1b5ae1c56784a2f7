// Length 47: the real forward RaderStep, p = 47, g = 5, r = 1 (M = 46, L = 23),
// first transform GT 23 x 2 of the 23-point real forward Rader steps with root
// w23^2, second transform two real inverse Rader steps of 23 (see
// real_rader47.h).
#include "real_forward_plans.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 47, "RaderStep (p = 47, g = 5), first transform GT 23x2 of 23-point Rader steps, second transform 23-point real inverse Rader steps", 1058, 1260, 112) {
    negatedAtStore({});
    setHalfSpectrum(realForwardPlan47(realInputs()));
}

}  // namespace zdt::gen
