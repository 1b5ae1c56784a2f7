// Hartley length 59: the real forward arrangement of 59 (the RaderStep with
// g = 2, first transform GT 29x2 of 29-point Rader steps, second transform
// two 29-point real inverse Rader steps), then the combine.
#include "real_forward_plans.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 59, "RaderStep (p = 59, g = 2), first transform GT 29x2 of 29-point Rader steps, second transform 29-point real inverse Rader steps, then HartleyCombine", 954, 1398, 116) {
    setHartleyOutputs(hartleyCombine(realForwardPlan59(hartleyInputs()), 59));
}

}  // namespace zdt::gen
