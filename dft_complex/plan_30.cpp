// Length 30: GoodThomasStep 5 x 3 x 2, every factor with its unrotated root.
//   n = (6*n1 + 10*n2 + 15*n3) mod 30 on input, the same map on output.
//   Stage 1: six 5-point transforms, one per residue class mod 6, in the
//            arrangement of the length-5 kernel (first stage: the pair sums
//            first, x0 added last where the first pair enters with a plus).
//   Stage 2: ten 3-point transforms across the classes of one parity.
//   Stage 3: fifteen butterflies across the two parities.
// GT 5 x 6 with 6 = GT 3 x 2 is that map: the 6-point factor gets the root
// w6^5, and inside it the 3- and 2-point factors get w3 and w2 again.
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 30, "GT 5x3x2 (5 = Direct(5), 3 = Direct(3), 2 = Butterfly)", 136, 372, 6) {
    list5();
    list3();
    setOutputs(goodThomas(inputs(), 5, 6, 1, Stage::First, dp(), gt(3, 2, dp(), bf())));
}

}  // namespace zdt::gen
