// Length 8: CooleyTukeyStep 2x4 (4 = 2x2).  Butterflies on stride 4, twiddles
// w8^n on the differences ((1 - i)/sqrt(2) and (-1 - i)/sqrt(2) at two
// multiplications each, -i free), then the two 4-point transforms.
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 8, "CooleyTukeyStep 2x4, 4 = 2x2", 4, 52, 1) {
    literal(sqrtHalf(), "0.7071067811865476");
    setOutputs(cooleyTukey(inputs(), 2, 4, 1, Stage::First, bf(), ct(2, 2, bf(), bf())));
}

}  // namespace zdt::gen
