// Length 4: CooleyTukeyStep 2x2.
//   e0 = x0 + x2, e1 = x0 - x2, f0 = x1 + x3, f1 = x1 - x3;
//   X0 = e0 + f0, X2 = e0 - f0, X1 = e1 - i*f1, X3 = e1 + i*f1.
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 4, "CooleyTukeyStep 2x2", 0, 16, 0) {
    setOutputs(cooleyTukey(inputs(), 2, 2, 1, Stage::First, bf(), bf()));
}

}  // namespace zdt::gen
