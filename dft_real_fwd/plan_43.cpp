// Length 43: the real forward RaderStep, p = 43, g = 3, r = 1 (M = 42, L = 21),
// first transform GT 2 x 7 x 3, second transform the same map with the stages
// 3, 7, 2 (see real_rader43.h).
#include "constant_listings.h"
#include "real_rader43.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 43, "RaderStep (p = 43, g = 3), first transform GT 2x7x3, second transform GT 3x7x2", 352, 532, 54) {
    list7();
    list3();
    listRader(43, 1);
    literal(raderRe3(43, 1, 7), "0.26941944816959057");
    literal(raderIm3(43, 1, 7), "0.023289754156571713");
    literal(raderRe3(43, 1, 14), "0.19928292074129883");
    literal(raderIm3(43, 1, 14), "0.18279925930237645");
    negatedAtStore({2, 3, 5, 7, 8, 12, 18, 19, 20});
    setHalfSpectrum(realRader43(realInputs()));
}

}  // namespace zdt::gen
