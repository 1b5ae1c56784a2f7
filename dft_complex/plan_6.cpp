// Length 6: GoodThomasStep 3x2.  3-point transforms with root w3^2 of
// (x0, x2, x4) and (x3, x5, x1), then butterflies; output map
// k = (2*k1 + 3*k2) mod 6.
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 6, "GoodThomasStep 3x2", 8, 36, 2) {
    list3();
    setOutputs(goodThomas(inputs(), 3, 2, 1, Stage::First, dp(), bf()));
}

}  // namespace zdt::gen
