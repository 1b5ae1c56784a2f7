// Length 15: GoodThomasStep 3x5.  3-point transforms with root w3^2 on source
// samples (x0, x5, x10), (x3, x8, x13), (x6, x11, x1), (x9, x14, x4),
// (x12, x2, x7); then 5-point transforms with root w5^3 on computed values,
// one per k1 = 0, 1, 2 over n2 = 0..4.  Output map k = (5*k1 + 3*k2) mod 15.
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 15, "GoodThomasStep 3x5", 68, 156, 6) {
    list3();
    literal(cosC(2, 5), "0.80901699437494745");
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");
    literal(sinC(2, 5), "0.58778525229247314");
    literal(sinC(1, 5), "0.95105651629515353");
    setOutputs(goodThomas(inputs(), 3, 5, 1, Stage::First, dp(), dp()));
}

}  // namespace zdt::gen
