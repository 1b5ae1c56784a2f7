// Hartley length 34: HartleyGoodThomasStep 17 then 2.  Each half (the even
// samples x[2 n], the odd samples x[(2 n + 17) mod 34]) is the 17-point Hartley
// transform with root w17^2: the real forward Rader step of 17 (its pairs are
// the pairs x[n], x[34 - n] of the half) followed by its own combine; then the
// 2-point butterflies H[2 k] = E[k] + O[k], H[2 k + 17] = E[k] - O[k].
#include "constant_listings.h"
#include "hartley.h"
#include "real_rader17.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 34, "HartleyGoodThomasStep 17x2, each half the RaderStep (p = 17, g = 3, root w17^2) of the "
                      "real forward 17 with its own combine, then 2-point butterflies",
         108, 298, 19) {
    listRealRader17Inner();
    listRader(17, 2);
    const int N = 34, p = 17;
    RVec x = hartleyInputs();
    RVec u0(p), u1(p);
    for (int n = 0; n < p; ++n) {
        u0[n] = x[2 * n % N];
        u1[n] = x[(2 * n + p) % N];
    }
    RVec E = hartleyCombine(realRader17(u0, 2), p), O = hartleyCombine(realRader17(u1, 2), p);
    RVec H(N);
    for (int k = 0; k < p; ++k) {
        H[2 * k % N] = E[k] + O[k];
        H[(2 * k + p) % N] = E[k] - O[k];
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
