// Hartley length 29: the real forward arrangement of 29 (the RaderStep with
// g = 2, first transform GT 7x4, even part GT 2x7, odd part twiddled) with the
// listed spectrum of 29, then the combine.
#include "real_forward_plans.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 29, "RaderStep (p = 29, g = 2), first transform GT 7x4, even part GT 2x7, odd part twiddled, then HartleyCombine", 210, 334, 34) {
    setHartleyOutputs(hartleyCombine(realForwardPlan29(hartleyInputs(), RaderSpectrumDigits::Listed), 29));
}

}  // namespace zdt::gen
