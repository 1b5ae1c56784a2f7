// Length 24: GoodThomasStep 8x3, the 8-point factor CooleyTukeyStep 2x4 with
// 4-point transforms CooleyTukeyStep 2x2.  8-point transforms with root w8^3
// of x[(3*n1 + 8*n2) mod 24]: butterflies on (x'c, x'c+4), twiddles
// w8^3 = -(1 + i)/sqrt2 (c = 1), +i (c = 2) and w8 = (1 - i)/sqrt2 (c = 3) on
// the differences, 4-point transforms with root w4^3 of the sums and of the
// twiddled differences; then 3-point transforms with root w3^2 on computed
// values, one per k1 = 0..7.  Output map k = (3*k1 + 8*k2) mod 24.
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 24, "GoodThomasStep 8x3 (8 = CooleyTukeyStep 2x4, 4 = CooleyTukeyStep 2x2)", 44, 252, 3) {
    literal(sqrtHalf(), "0.70710678118654757");
    list3();
    setOutputs(goodThomas(inputs(), 8, 3, 1, Stage::First, ct(2, 4, bf(), ct(2, 2, bf(), bf())), dp()));
}

}  // namespace zdt::gen
