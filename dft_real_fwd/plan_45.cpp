// Length 45: GoodThomasStep 5 x 9, real form.  The residue classes modulo 9
// through the real 5-point DirectPrimeDFT with root w5^4, then the 9-point
// CooleyTukeyStep 3 x 3 with root w9^5 across them: column 0 real (twiddles
// w9^5 and w9^1), columns 1 and 2 complex (twiddles w9^5, w9^1, w9^1, w9^2).
#include "constant_listings.h"
#include "real_forward_lengths.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 45, "GoodThomasStep 5x9 (9 = CooleyTukeyStep 3x3, root w9^5)", 172, 300, 12) {
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.80901699437494745");
    literal(sinC(1, 5), "0.95105651629515353");
    literal(sinC(2, 5), "0.58778525229247314");
    list3();
    literal(cosC(1, 9), "0.76604444311897801");
    literal(sinC(1, 9), "0.64278760968653936");
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.98480775301220802");
    literal(cosC(1, 18), "0.93969262078590843");
    literal(sinC(1, 18), "0.34202014332566871");
    negatedAtStore({1, 2, 6, 7, 10, 11, 12, 16, 17, 21, 22});
    setHalfSpectrum(realGoodThomas(5, 9, realPrime(), realCooleyTukey3x3(), ct(3, 3, complexPrime(), complexPrime()))(realInputs(), 1));
}

}  // namespace zdt::gen
