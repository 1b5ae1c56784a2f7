// Hartley length 58: the real forward arrangement of 58 (Good-Thomas 2x29, the
// butterflies first, then the 29-point real Rader steps with root w29^2), then
// the combine.
#include "real_forward_plans.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 58, "GoodThomasStep 2x29, the 29-point factor RaderStep with root w29^2, then HartleyCombine", 420, 726, 34) {
    setHartleyOutputs(hartleyCombine(realForwardPlan58(hartleyInputs()), 58));
}

}  // namespace zdt::gen
