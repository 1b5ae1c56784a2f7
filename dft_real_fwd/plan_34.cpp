// Length 34: GoodThomasStep 2 x 17, real form.  Butterflies x[m] +- x[m + 17] for
// m = 0, 2, ..., 32; the sums and the differences each through the real forward
// RaderStep of 17 with root w17^2 (the inner transforms of the 17-point kernel,
// the spectrum of r = 2): the sums give X0, X2, ..., X16, the differences X17 and
// the conjugates X15, X13, ..., X1.
#include "constant_listings.h"
#include "real_rader17.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 34, "GoodThomasStep 2x17, the 17-point columns RaderStep with root w17^2", 108, 266, 19) {
    listRealRader17Inner();
    listRader(17, 2);
    negatedAtStore({4, 8, 10, 11, 12, 14, 15, 16});
    setHalfSpectrum(realGoodThomas(2, 17, realButterfly(), realRader17, bf())(realInputs(), 1));
}

}  // namespace zdt::gen
