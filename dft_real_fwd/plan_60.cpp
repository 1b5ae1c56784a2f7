// Length 60: GoodThomasStep 3 x 5 x 4, real form, the 3-point stage first,
// then the 5-point stage inside each of the four groups x[(4m + 15 n3) mod 60]
// (the arithmetic of the 15-point plan with root w15^4: 3-point root w3^2,
// 5-point root w5^2), then the 4-point transforms (2 x 2, root w4^3 = +i)
// across the groups: the real one on the group sums, complex ones on the
// seven other values.  Output (20 k1 + 12 k2 + 15 k3) mod 60, conjugated above 30.
#include "constant_listings.h"
#include "real_forward_lengths.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 60, "GoodThomasStep 3x5x4 (4 = 2x2)", 136, 374, 6) {
    list3();
    list5();
    negatedAtStore({});
    const RealTransform g15 = realForward15();
    setHalfSpectrum(realGoodThomas(15, 4, g15, real4(), complex4())(realInputs(), 1));
}

}  // namespace zdt::gen
