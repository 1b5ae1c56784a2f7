// Length 46: GoodThomasStep 2 x 23, real form.  Butterflies on the pairs
// (x[2 n2], x[(2 n2 + 23) mod 46]), the even member first; the sums and the
// differences each through the real forward RaderStep of 23 with root w23^2
// (the inner transforms of the 23-point kernel, the spectrum of r = 2).
// Outputs X[2j] = U[j], X[23] = V[0] and X[k] = conj V[(23 - k)/2] for odd k.
#include "constant_listings.h"
#include "real_rader23.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 46, "GoodThomasStep 2x23, the 23-point transforms RaderStep with root w23^2", 484, 646, 46) {
    listRealRader23Root2();
    negatedAtStore({});
    setHalfSpectrum(realGoodThomas(2, 23, realButterfly(), realRader23, bf())(realInputs(), 1));
}

}  // namespace zdt::gen
