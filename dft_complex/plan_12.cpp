// Length 12: GoodThomasStep 4x3, the 4-point factor CooleyTukeyStep 2x2.
// 4-point transforms with root w4^3 (inner factor +i, no multiplication) of
// (x0, x3, x6, x9), (x4, x7, x10, x1), (x8, x11, x2, x5); then 3-point
// transforms with root w3 on computed values, one per k1 over n2 = 0, 1, 2.
// Output map k = (3*k1 + 4*k2) mod 12.
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 12, "GoodThomasStep 4x3 (4 = CooleyTukeyStep 2x2)", 16, 96, 2) {
    list3();
    setOutputs(goodThomas(inputs(), 4, 3, 1, Stage::First, ct(2, 2, bf(), bf()), dp()));
}

}  // namespace zdt::gen
