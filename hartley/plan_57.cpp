// Hartley length 57: the real forward arrangement of 57 (Good-Thomas 19x3, the
// 19-point rows real Rader steps with root w19^3, then the 3-point columns),
// then the combine.
#include "real_forward_plans.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 57, "GoodThomasStep 19x3, the 19-point factor RaderStep with root w19^3, then HartleyCombine", 362, 660, 36) {
    setHartleyOutputs(hartleyCombine(realForwardPlan57(hartleyInputs()), 57));
}

}  // namespace zdt::gen
