// Hartley length 26: the real forward arrangement Good-Thomas 13x2 (the
// 13-point rows real forward Rader steps with root w13^2, then the 2-point
// stage), then the combine.
#include "real_forward_plans.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 26, "GoodThomasStep 13x2 (13 = RaderStep, root w13^2), then HartleyCombine", 82, 206, 16) {
    setHartleyOutputs(hartleyCombine(realForwardPlan26(hartleyInputs()), 26));
}

}  // namespace zdt::gen
