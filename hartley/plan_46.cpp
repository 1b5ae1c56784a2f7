// Hartley length 46: HartleyGoodThomasStep 23 then 2.  Each half (the even
// samples x[2 n], the odd samples x[(2 n + 23) mod 46]) is the 23-point Hartley
// transform with root w23^2 in the arrangement of length 23 (its pairs are the
// pairs x[n], x[46 - n] of the half); then the 2-point butterflies
// H[2 k] = E[k] + O[k], H[2 k + 23] = E[k] - O[k].
#include "hartley.h"
#include "hartley_good_thomas_two.h"
#include "real_rader23.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 46, "HartleyGoodThomasStep 23x2, each half the Hartley RaderStep of 23 (g = 5, root w23^2), "
                      "then 2-point butterflies",
         484, 658, 32) {
    listHartley23(2);
    setHartleyOutputs(hartleyHalvesThenTwo(hartleyInputs(), [](const RVec& u) { return hartley23(u, 2); }));
}

}  // namespace zdt::gen
