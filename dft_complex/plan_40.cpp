// Length 40: GoodThomasStep 5x8, the 5-point transforms first.
//   n = (8*n1 + 5*n2) mod 40 on input, k = (8*k1 + 5*k2) mod 40 on output.
//   Stage 1: eight 5-point transforms with root w5^3 on the input residue
//            classes mod 8 (stride 8), in the arrangement of the length-5
//            kernel: pair sums added before x0 where the first pair enters
//            with a plus sign, x0 first otherwise.
//   Stage 2: five 8-point transforms with root w8^5, CT 2x4: butterflies on
//            inputs four apart, twiddles (-1 + i)/sqrt2, -i, (1 + i)/sqrt2
//            on the differences (both parts multiplied by sqrt(1/2) first),
//            then two 4-point transforms with root -i (CT 2x2).
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 40, "GT 5x8 (5 = Direct(5), root w5^3; 8 = CT 2x4, root w8^5; 4 = CT 2x2)", 148, 516, 5) {
    literal(cosC(2, 5), "0.80901699437494745");                         // -cos(4pi/5)
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");   // cos(2pi/5)
    literal(sinC(2, 5), "0.58778525229247314");                         // sin(4pi/5)
    literal(sinC(1, 5), "0.95105651629515353");                         // sin(2pi/5)
    literal(sqrtHalf(), "0.70710678118654757");                         // sqrt(1/2)
    setOutputs(goodThomas(inputs(), 5, 8, 1, Stage::First, dp(), ct(2, 4, bf(), ct(2, 2, bf(), bf()))));
}

}  // namespace zdt::gen
