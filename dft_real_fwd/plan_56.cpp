// Length 56: GoodThomasStep 7 x 8, real form.  The classes x[(8 n1 + 7 n2) mod 56]
// (n2 = 0..7) through the real 7-point DirectPrimeDFT with root w7 (outputs
// 0..3); the columns k1 = 0..3 through the 8-point CooleyTukeyStep 2 x 4 with
// root w8^7 = (1 + i) sqrt(1/2): column 0 in the real radix-2 arrangement
// (outputs 0..4), columns 1..3 complex.  Output k = (8 k1 + 7 k2) mod 56,
// conjugated above 28.
#include "constant_listings.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 56, "GoodThomasStep 7x8 (8 = CooleyTukeyStep 2x4)", 158, 368, 7) {
    list7();
    listHalf();
    negatedAtStore({});
    setHalfSpectrum(realGoodThomas(7, 8, realPrime(), real8(), complex8())(realInputs(), 1));
}

}  // namespace zdt::gen
