// Hartley length 41: the real forward arrangement of 41 (the RaderStep with
// g = 6, first transform GT 5x8, even part GT 5x4, odd part CT 4x5 with
// twiddles of w40), its odd part's 5-point sums with the products joined
// first (from the class-5 value in outputs 1 and 4 of the classes n1 = 0, 1),
// then the combine.
#include "real_forward_plans.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 41, "RaderStep (p = 41, g = 6), first transform GT 5x8, even part GT 5x4, odd part CT 4x5 with twiddles of w40, then HartleyCombine", 242, 484, 49) {
    setHartleyOutputs(hartleyCombine(realForwardPlan41(hartleyInputs(), Rader41OddGrouping::ProductsFirst), 41));
}

}  // namespace zdt::gen
