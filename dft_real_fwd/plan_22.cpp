// Length 22: GoodThomasStep 2 x 11, real form.  Butterflies x[m] +- x[m + 11] for
// m = 0, 2, ..., 20; the sums and the differences each through the real 11-point
// DirectPrimeDFT with root w11^2: the sums give X0, X2, ..., X10, the differences
// X11 and the conjugates X9, X7, X5, X3, X1.
#include "constant_listings.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 22, "GoodThomasStep 2x11", 100, 142, 10) {
    list11();
    negatedAtStore({1, 3, 6, 7, 9});
    setHalfSpectrum(realGoodThomas(2, 11, realButterfly(), realPrime(), complexPrime())(realInputs(), 1));
}

}  // namespace zdt::gen
