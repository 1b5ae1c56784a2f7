// Hartley length 47: the real forward arrangement of 47 (the RaderStep with
// g = 5, first transform GT 23x2 of 23-point Rader steps, second transform
// two 23-point real inverse Rader steps), then the combine.
#include "real_forward_plans.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 47, "RaderStep (p = 47, g = 5), first transform GT 23x2 of 23-point Rader steps, second transform 23-point real inverse Rader steps, then HartleyCombine", 1058, 1306, 112) {
    setHartleyOutputs(hartleyCombine(realForwardPlan47(hartleyInputs()), 47));
}

}  // namespace zdt::gen
