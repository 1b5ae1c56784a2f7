// Length 42: GoodThomasStep 7 x 3 x 2, every factor with the root Good's map
// gives it (no twiddles).
//   n = (6*n1 + 14*n2 + 21*n3) mod 42 on input, the same map on output.
//   Stage 1: six 7-point transforms with the root w7^6, one per residue class
//            mod 6, first stage: the pair sums first and u[0] added last where
//            the first pair enters with a plus sign.
//   Stage 2: fourteen 3-point transforms with the root w3^2 on computed values.
//   Stage 3: twenty-one butterflies across the two parities.
// GT 7 x 6 with 6 = GT 3 x 2 is that map: the 6-point factor gets the root
// w6^7 = w6, and inside it the 3- and 2-point factors get w3^2 and w2.
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 42, "GT 7x3x2 (7 = Direct(7), root w7^6; 3 = Direct(3), root w3^2; 2 = Butterfly)", 272, 612, 8) {
    listPrime(7, {1, 2, 3}, {2, 1, 3});  // the sine of 4 pi/7 first
    list3();
    setOutputs(goodThomas(inputs(), 7, 6, 1, Stage::First, dp(), gt(3, 2, dp(), bf())));
}

}  // namespace zdt::gen
