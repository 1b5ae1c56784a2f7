// Hartley length 19: the real forward arrangement of 19 (the RaderStep with
// g = 2, first transform GT 9x2 with the 9-point factor CT 3x3, even part CT
// 3x3, odd part twiddled CT 3x3, sin(pi/3) folded in), then the combine.
#include "real_forward_plans.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 19, "RaderStep (p = 19, g = 2), first transform GT 9x2 (9 = CT 3x3, root w9^2), even part CT 3x3, odd part twiddled CT 3x3, folded at k = 3, 6, then HartleyCombine", 108, 182, 36) {
    setHartleyOutputs(hartleyCombine(realForwardPlan19(hartleyInputs(), RaderSpectrumDigits::Listed), 19));
}

}  // namespace zdt::gen
