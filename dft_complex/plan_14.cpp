// Length 14: GoodThomasStep 2x7.  Butterflies on (x0, x7), (x2, x9), (x4, x11),
// (x6, x13), (x8, x1), (x10, x3), (x12, x5), first + second and first - second;
// then two 7-point transforms with root w7^2 on computed values, over the sums
// and over the differences.  Output map k = (7*k1 + 2*k2) mod 14: the sums
// give X0, X2, ..., X12, the differences X7, X9, X11, X13, X1, X3, X5.
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 14, "GoodThomasStep 2x7", 72, 148, 6) {
    literal(cosC(2, 7), "0.22252093395631439");
    literal(cosC(3, 7), "0.90096886790241915");
    literal(cosC(1, 7), "0.62348980185873348");
    literal(sinC(2, 7), "0.97492791218182362");
    literal(sinC(3, 7), "0.43388373911755812");
    literal(sinC(1, 7), "0.7818314824680298");
    setOutputs(goodThomas(inputs(), 2, 7, 1, Stage::First, bf(), dp()));
}

}  // namespace zdt::gen
