// Length 30: GoodThomasStep 5 x 3 x 2 (GT 5 x 6, 6 = GT 3 x 2), real form, all
// roots unrotated.  Rows x[(6 j + 10 n2 + 15 n3) mod 30] through the real 5-point
// DirectPrimeDFT; for each column k1 = 0, 1, 2 and n3 = 0, 1 the 3-point
// transforms over n2 (real for k1 = 0, complex otherwise), then the butterflies
// over n3.  Output k = (6 k1 + 10 k2 + 15 k3) mod 30, conjugated above 15.
#include "constant_listings.h"
#include "real_forward_30.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 30, "GoodThomasStep 5x3x2", 68, 158, 6) {
    list5();
    list3();
    negatedAtStore({3, 4, 5, 8, 9, 10, 12, 13, 14});
    setHalfSpectrum(realInput30()(realInputs(), 1));
}

}  // namespace zdt::gen
