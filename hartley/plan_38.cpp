// Hartley length 38: the real forward arrangement Good-Thomas 19x2 (the
// 19-point rows real forward Rader steps with root w19^2, then the 2-point
// stage), then the combine.
#include "real_forward_plans.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 38, "GoodThomasStep 19x2 (19 = RaderStep, root w19^2), then HartleyCombine", 216, 402, 36) {
    setHartleyOutputs(hartleyCombine(realForwardPlan38(hartleyInputs()), 38));
}

}  // namespace zdt::gen
