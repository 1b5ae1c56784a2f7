// Length 21: GoodThomasStep 3x7.  3-point transforms with root w3 on source
// samples (x0, x7, x14), (x3, x10, x17), (x6, x13, x20), (x9, x16, x2),
// (x12, x19, x5), (x15, x1, x8), (x18, x4, x11); then 7-point transforms with
// root w7^3 on computed values, one per k1 = 0, 1, 2.  Output map
// k = (7*k1 + 3*k2) mod 21.
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 21, "GoodThomasStep 3x7", 136, 264, 8) {
    list3();
    literal(cosC(3, 7), "0.90096886790241915");
    literal(cosC(1, 7), "0.62348980185873348");
    literal(cosC(2, 7), "0.22252093395631439");
    literal(sinC(3, 7), "0.43388373911755812");
    literal(sinC(1, 7), "0.7818314824680298");
    literal(sinC(2, 7), "0.97492791218182362");
    setOutputs(goodThomas(inputs(), 3, 7, 1, Stage::First, dp(), dp()));
}

}  // namespace zdt::gen
