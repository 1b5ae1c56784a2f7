// Hartley length 61: the real forward arrangement of 61 (the RaderStep with
// g = 2, first transform GT 3x5x4, even part GT 2x5x3, odd part twiddled GT
// 5x3), then the combine.
#include "real_forward_plans.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 61, "RaderStep (p = 61, g = 2), first transform GT 3x5x4, even part GT 2x5x3, odd part twiddled GT 5x3, then HartleyCombine", 415, 822, 80) {
    setHartleyOutputs(hartleyCombine(realForwardPlan61(hartleyInputs()), 61));
}

}  // namespace zdt::gen
