// Length 39: GoodThomasStep 13 x 3, real form.  The residue classes modulo 3
// each through the real forward RaderStep of 13 with root w13^3 (the inner
// transforms of the 13-point kernel, the spectrum of r = 3); column 0 a real
// 3-point transform (X0, X13), columns k1 = 1..6 complex 3-point transforms
// with root w3, outputs (3 k1 + 13 k2) mod 39, conjugated above 19.
#include "constant_listings.h"
#include "real_rader13.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 39, "GoodThomasStep 13x3, the 13-point rows RaderStep with root w13^3", 149, 310, 16) {
    list3();
    listRader(13, 3, "0.083333333333333329", "0.30046260628866572",
              {{"0.52799153215443817", "0.28694259545128514"},
               {"0.52422663952658211", "0.29376443202296976"},
               {"0.57514072947400308", "0.17413860115213589"},
               {"0.42763404682657274", "0.42218506973345193"},
               {"0.28014839573478495", "0.53162767749463291"}});
    literal(foldedC(cosC(1, 3), sinC(1, 3)), "0.4330127018922193");
    literal(foldedC(sinC(1, 3), sinC(1, 3)), "0.74999999999999989");
    negatedAtStore({1, 4, 7, 8, 10, 11, 14, 17});
    setHalfSpectrum(realGoodThomas(13, 3, realRader13, realPrime(), complexPrime())(realInputs(), 1));
}

}  // namespace zdt::gen
