// Length 60: GoodThomasStep 3 x 5 x 4, real form, the 3-point stage first,
// then the 5-point stage inside each of the four groups x[(4m + 15 n3) mod 60]
// (the arithmetic of the 15-point plan with root w15^4: 3-point root w3^2,
// 5-point root w5^2), then the 4-point transforms (2 x 2, root w4^3 = +i)
// across the groups: the real one on the group sums, complex ones on the
// seven other values.  Output (20 k1 + 12 k2 + 15 k3) mod 60, conjugated above 30.
#include "b_helpers.h"

namespace zdt::gen {

ZDT_REAL_FWD_PLAN(60, "GoodThomasStep 3x5x4 (4 = 2x2)", 136, 374, 6) {
    using namespace b;
    list3();
    list5();
    negatedAtStore({});
    const HalfT g15 = rGt(3, 5, rDp(), rDp(), cDp());
    setHalfSpectrum(rGt(15, 4, g15, r4(), c4())(realInputs(), 1));
}

}  // namespace zdt::gen
