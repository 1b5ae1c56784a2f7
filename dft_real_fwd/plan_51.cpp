// Length 51: GoodThomasStep 17 x 3, real form.  The classes x[(3 j + 17 c) mod 51]
// each through the real forward RaderStep of 17 with root w17^3 (the inner
// transforms of the 17-point kernel, the spectrum of r = 3); column 0 through
// the real 3-point DirectPrimeDFT, columns k1 = 1..8 through the complex one,
// root w3^2.  Output k = (3 k1 + 17 k2) mod 51, conjugated above 25.
#include "constant_listings.h"
#include "real_rader17.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 51, "GoodThomasStep 17x3, the 17-point rows RaderStep with root w17^3", 196, 448, 21) {
    listRealRader17Inner();
    listRader(17, 3);
    list3();
    negatedAtStore({2, 5, 8, 10, 11, 12, 13, 14, 16, 19, 21, 22, 24, 25});
    setHalfSpectrum(realGoodThomas(17, 3, realRader17, realPrime(), complexPrime())(realInputs(), 1));
}

}  // namespace zdt::gen
