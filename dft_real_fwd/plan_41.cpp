// Length 41: the real forward RaderStep, p = 41, g = 6, r = 1 (M = 40, L = 20),
// first transform GT 5 x 8, second transform split into the even frequencies
// (GT 5 x 4) and the odd ones (4-point transforms, twiddles of w40, 5-point
// transforms); see real_rader41.h.
#include "constant_listings.h"
#include "real_fwd.h"
#include "real_rader41.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 41, "RaderStep (p = 41, g = 6), first transform GT 5x8, even part GT 5x4, odd part CT 4x5 with twiddles of w40", 242, 444, 49) {
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.80901699437494745");
    literal(sinC(2, 5), "0.58778525229247314");
    literal(sinC(1, 5), "0.95105651629515353");
    literal(sqrtHalf(), "0.70710678118654757");
    literal(cosC(1, 40), "0.98768834059513777");
    literal(sinC(1, 40), "0.15643446504023087");
    literal(cosC(3, 40), "0.8910065241883679");
    literal(sinC(3, 40), "0.4539904997395468");
    listRaderSpectrum41();
    negatedAtStore({3, 4, 5, 7, 8, 9, 13, 15, 19});
    setHalfSpectrum(realRader41(realInputs()));
}

}  // namespace zdt::gen
