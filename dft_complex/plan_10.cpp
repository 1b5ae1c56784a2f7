// Length 10: GoodThomasStep 2x5.  Butterflies on (x0, x5), (x2, x7), (x4, x9),
// (x6, x1), (x8, x3), each first + second and first - second; then two 5-point
// transforms with root w5^2 on computed values, one over the five sums and one
// over the five differences.  Output map k = (5*k1 + 2*k2) mod 10: the sums
// give X0, X2, X4, X6, X8, the differences X5, X7, X9, X1, X3.
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 10, "GoodThomasStep 2x5", 32, 84, 4) {
    literal(cosC(2, 5), "0.80901699437494745");
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");
    literal(sinC(2, 5), "0.58778525229247314");
    literal(sinC(1, 5), "0.95105651629515353");
    setOutputs(goodThomas(inputs(), 2, 5, 1, Stage::First, bf(), dp()));
}

}  // namespace zdt::gen
