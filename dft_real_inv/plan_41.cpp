// Length 41: RaderStep (g = 6, M = 40) in real inverse form with the spectrum
// of 41 for the root w41^-1: the even frequencies by GT 4x5 of length 20, the
// odd ones by the odd-frequency transform of length 20 (5-point transforms,
// twiddles w40, 4-point transforms); the products; the second transform the
// length-40 real inverse with the groupings of the Rader step.
#include "constant_listings.h"
#include "real_rader41.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 41, "RaderStep (p = 41), first transform GT 4x5 and the odd-frequency 4x5, second the length-40 plan (real inverse)",
         242, 444, 49, 40) {
    listRaderSpectrum41();
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.80901699437494745");
    literal(sinC(1, 5), "0.95105651629515353");
    literal(sinC(2, 5), "0.58778525229247314");
    literal(sqrtHalf(), "0.70710678118654757");
    literal(cosC(1, 40), "0.98768834059513777");
    literal(sinC(1, 40), "0.15643446504023087");
    literal(cosC(3, 40), "0.8910065241883679");
    literal(sinC(3, 40), "0.4539904997395468");
    setRealOutputs(realInvRader41(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
