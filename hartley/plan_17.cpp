// Hartley length 17: the real forward arrangement of 17 (the RaderStep with
// g = 3: pair sums and differences, the real radix-2 first transform of 16,
// even part radix 2, odd part twiddled), then the combine.
#include "real_forward_plans.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 17, "RaderStep (p = 17, g = 3), first transform the real radix-2 plan of 16, even part radix 2, odd part twiddled, then HartleyCombine", 54, 132, 19) {
    setHartleyOutputs(hartleyCombine(realForwardPlan17(hartleyInputs()), 17));
}

}  // namespace zdt::gen
