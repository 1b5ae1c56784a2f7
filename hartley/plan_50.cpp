// Hartley length 50: the real forward arrangement Good-Thomas 25x2 (the
// 25-point rows Cooley-Tukey 5x5 with root w25^2), then the combine.
#include "real_forward_plans.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 50, "GoodThomasStep 25x2, the 25-point rows CooleyTukeyStep 5x5 with root w25^2, then HartleyCombine", 224, 402, 16) {
    setHartleyOutputs(hartleyCombine(realForwardPlan50(hartleyInputs()), 50));
}

}  // namespace zdt::gen
