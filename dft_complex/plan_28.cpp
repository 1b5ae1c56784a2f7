// Length 28: GoodThomasStep 7x4, the 4-point factor CooleyTukeyStep 2x2.
// 7-point transforms with root w7^4 on source samples x[(4*n1 + 7*n2) mod 28]
// (their cosine sums in the first-stage association); then 4-point transforms
// with root w4^3 (inner factor +i, no multiplication) on computed values, one
// per k1 = 0..6.  Output map k = (4*k1 + 7*k2) mod 28.
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 28, "GoodThomasStep 7x4 (4 = CooleyTukeyStep 2x2)", 144, 352, 6) {
    literal(cosC(3, 7), "0.90096886790241915");
    literal(cosC(1, 7), "0.62348980185873348");
    literal(cosC(2, 7), "0.22252093395631439");
    literal(sinC(2, 7), "0.97492791218182362");
    literal(sinC(3, 7), "0.43388373911755812");
    literal(sinC(1, 7), "0.7818314824680298");
    setOutputs(goodThomas(inputs(), 7, 4, 1, Stage::First, dp(), ct(2, 2, bf(), bf())));
}

}  // namespace zdt::gen
