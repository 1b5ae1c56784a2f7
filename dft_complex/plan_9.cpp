// Length 9: CooleyTukeyStep 3x3.  3-point transforms of (x0, x3, x6),
// (x1, x4, x7), (x2, x5, x8); twiddles w9, w9^2 (class 1) and w9^2, w9^4
// (class 2), four multiplications each; then the 3-point transforms over the
// classes give X[k1], X[k1 + 3], X[k1 + 6].
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 9, "CooleyTukeyStep 3x3", 40, 80, 8) {
    list3();
    list9();
    setOutputs(cooleyTukey(inputs(), 3, 3, 1, Stage::First, dp(), dp()));
}

}  // namespace zdt::gen
