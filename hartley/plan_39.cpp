// Hartley length 39: the real forward arrangement Good-Thomas 13x3 (the
// 13-point rows real forward Rader steps with root w13^3, then the 3-point
// transforms across the classes modulo 3), then the combine.
#include "real_forward_plans.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 39, "GoodThomasStep 13x3 (13 = RaderStep, root w13^3), then HartleyCombine", 149, 348, 16) {
    setHartleyOutputs(hartleyCombine(realForwardPlan39(hartleyInputs()), 39));
}

}  // namespace zdt::gen
