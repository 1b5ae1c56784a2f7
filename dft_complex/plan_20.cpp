// Length 20: GoodThomasStep 4x5, the 4-point factor CooleyTukeyStep 2x2.
// 4-point transforms with root w4 (inner factor -i, no multiplication) of
// (x0, x5, x10, x15), (x4, x9, x14, x19), (x8, x13, x18, x3), (x12, x17, x2, x7),
// (x16, x1, x6, x11); then 5-point transforms with root w5^4 on computed
// values, one per k1 = 0..3.  Output map k = (5*k1 + 4*k2) mod 20.
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 20, "GoodThomasStep 4x5 (4 = CooleyTukeyStep 2x2)", 64, 208, 4) {
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");
    literal(cosC(2, 5), "0.80901699437494745");
    literal(sinC(2, 5), "0.58778525229247314");
    literal(sinC(1, 5), "0.95105651629515353");
    setOutputs(goodThomas(inputs(), 4, 5, 1, Stage::First, ct(2, 2, bf(), bf()), dp()));
}

}  // namespace zdt::gen
