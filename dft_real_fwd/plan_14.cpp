// Length 14: GoodThomasStep 2 x 7, real form.  Butterflies x[m] +- x[m + 7]
// for m = 0, 2, ..., 12; the sums (column 0) and the differences (column 1)
// each through the real 7-point DirectPrimeDFT with root w7^2: the sums give
// X0, X2, X4, X6, the differences X7 and the conjugates X5, X3, X1.
#include "constant_listings.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 14, "GoodThomasStep 2x7", 36, 62, 6) {
    list7();
    negatedAtStore({1, 2, 3});
    setHalfSpectrum(realGoodThomas(2, 7, realButterfly(), realPrime(), complexPrime())(realInputs(), 1));
}

}  // namespace zdt::gen
