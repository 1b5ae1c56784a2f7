// Length 10: GoodThomasStep 5 x 2, real form.  Rows (x0, x2, x4, x6, x8) and
// (x5, x7, x9, x1, x3) through the real 5-point DirectPrimeDFT with root w5^2;
// column 0 a real butterfly (X0, X5), columns 1 and 2 complex butterflies
// (X2, conj X7 = X3; X4, conj X9 = X1).
#include "constant_listings.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 10, "GoodThomasStep 5x2", 16, 34, 4) {
    list5();
    negatedAtStore({1, 2, 3});
    setHalfSpectrum(realGoodThomas(5, 2, realPrime(), realButterfly(), bf())(realInputs(), 1));
}

}  // namespace zdt::gen
