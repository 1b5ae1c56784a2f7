// Length 24: GoodThomasStep 3 x 8, real form.  Rows (x[8 j + 3 n2 mod 24]) through
// the real 3-point DirectPrimeDFT with root w3^2; column 0 through the real
// 8-point radix-2 transform (2 x 4), column 1 through the complex CooleyTukeyStep
// 2 x 4 (4 = 2 x 2), root w8^3.  Outputs: column 0: X0, X3, X6, X9, X12;
// column 1: X8, X11 and the conjugates of X14, X17, X20, X23 (X10, X7, X4, X1),
// then X2, X5.
#include "constant_listings.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 24, "GoodThomasStep 3x8 (8 = 2x4, 4 = 2x2)", 22, 104, 3) {
    list3();
    listHalf();
    negatedAtStore({1, 4, 7, 9, 10});
    setHalfSpectrum(realGoodThomas(3, 8, realPrime(), real8(), complex8())(realInputs(), 1));
}

}  // namespace zdt::gen
