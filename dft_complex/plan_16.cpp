// Length 16: CT 2x8 (8 = CT 2x4 (4 = CT 2x2)), a radix-2 decimation in
// frequency in four stages of butterflies.  Stage 1 multiplies the
// differences x[n] - x[n+8] by w16^n: n = 4 is -i, n = 2 and 6 are
// (1 - i)/sqrt(2) and (-1 - i)/sqrt(2) at two multiplications each, n = 1, 3,
// 5, 7 are general twiddles from the pair cos(pi/8), sin(pi/8).  Each 8-point
// transform multiplies its differences by w8^m the same way; the 4-point
// transforms take -i for free.  No split-radix step anywhere.
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 16, "CT 2x8 (8 = CT 2x4 (4 = CT 2x2))", 28, 148, 3) {
    literal(cosC(1, 16), "0.92387953251128674");
    literal(sinC(1, 16), "0.38268343236508978");
    literal(sqrtHalf(), "0.70710678118654757");
    const Transform four = ct(2, 2, bf(), bf());
    const Transform eight = ct(2, 4, bf(), four);
    setOutputs(cooleyTukey(inputs(), 2, 8, 1, Stage::First, bf(), eight));
}

}  // namespace zdt::gen
