// Length 50: GoodThomasStep 25 x 2, real form.  The rows x[2 n1] and
// x[(25 + 2 n1) mod 50] through the 25-point CooleyTukeyStep 5 x 5 with root
// w25^2 (real 5-point DirectPrimeDFT on the classes n1 mod 5, twiddles
// w25^(2 q j), real column 0 and complex columns 1, 2); column 0 a real
// butterfly (X0, X25), columns k1 = 1..12 complex butterflies:
// X[2 k1] = Y0 + Y1 and X[25 - 2 k1] = conj(Y0 - Y1).
#include "real_forward_plans.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 50, "GoodThomasStep 25x2, the 25-point rows CooleyTukeyStep 5x5 with root w25^2", 224, 354, 16) {
    negatedAtStore({1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 21, 23});
    setHalfSpectrum(realForwardPlan50(realInputs()));
}

}  // namespace zdt::gen
