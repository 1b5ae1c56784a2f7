// Hartley length 34: HartleyGoodThomasStep 17 then 2.  Each half (the even
// samples x[2 n], the odd samples x[(2 n + 17) mod 34]) is the 17-point Hartley
// transform with root w17^2: the real forward Rader step of 17 (its pairs are
// the pairs x[n], x[34 - n] of the half) followed by its own combine; then the
// 2-point butterflies H[2 k] = E[k] + O[k], H[2 k + 17] = E[k] - O[k].
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_good_thomas_two.h"
#include "real_rader17.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 34, "HartleyGoodThomasStep 17x2, each half the RaderStep (p = 17, g = 3, root w17^2) of the "
                      "real forward 17 with its own combine, then 2-point butterflies",
         108, 298, 19) {
    listRealRader17Inner();
    listRader(17, 2);
    setHartleyOutputs(
        hartleyHalvesThenTwo(hartleyInputs(), [](const RVec& u) { return hartleyCombine(realRader17(u, 2), 17); }));
}

}  // namespace zdt::gen
