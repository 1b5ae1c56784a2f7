// Length 52: GoodThomasStep 13 x 4, real form.  The classes x[(4 n1 + 13 c) mod 52]
// each through the real forward RaderStep of 13 with root w13^4 (the inner
// transforms of the 13-point kernel, the spectrum of r = 4); column 0 through
// the real 4-point transform (2 x 2), columns j = 1..6 through the complex one,
// root w4.  Output k = (4 j + 13 k2) mod 52, conjugated above 26.
#include "constant_listings.h"
#include "real_rader13.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 52, "GoodThomasStep 13x4 (4 = 2x2), the 13-point rows RaderStep with root w13^4", 164, 414, 16) {
    listRealRader13Inner();
    listRader(13, 4);
    negatedAtStore({1, 2, 5, 6, 9, 10, 13, 14, 15, 16, 18, 19, 20, 22, 23, 24});
    setHalfSpectrum(realGoodThomas(13, 4, realRader13, real4(), complex4())(realInputs(), 1));
}

}  // namespace zdt::gen
