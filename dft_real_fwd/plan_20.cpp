// Length 20: GoodThomasStep 5 x 4, real form.  Rows (x0, x4, x8, x12, x16),
// (x5, x9, x13, x17, x1), (x10, x14, x18, x2, x6), (x15, x19, x3, x7, x11) through
// the real 5-point DirectPrimeDFT with root w5^4; column 0 through the real
// 4-point transform (2 x 2), columns 1 and 2 through the complex CooleyTukeyStep
// 2 x 2, root w4.  Outputs: column 0: X0, X5, X10; column 1: X4, X9, conj X14 = X6,
// conj X19 = X1; column 2: X8, conj X13 = X7, conj X18 = X2, X3.
#include "constant_listings.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 20, "GoodThomasStep 5x4 (4 = 2x2)", 32, 86, 4) {
    list5();
    negatedAtStore({1, 2, 5, 6, 7});
    setHalfSpectrum(realGoodThomas(5, 4, realPrime(), real4(), complex4())(realInputs(), 1));
}

}  // namespace zdt::gen
