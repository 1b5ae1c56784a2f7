// Length 36: GoodThomasStep 9 x 4, real form.  The residue classes modulo 4
// through the real 9-point CooleyTukeyStep 3 x 3 with root w9^4 (twiddles
// w9^4 and w9^8, constants cos(pi/9), sin(pi/9), cos(2pi/9), sin(2pi/9)),
// then the 4-point transforms (2 x 2) across them: column 0 real, columns
// 1 to 4 complex.  Outputs: column 0: X0, X9, X18; column 1: X4, X13,
// conj X22 = X14, conj X31 = X5; column 2: X8, X17, conj X26 = X10,
// conj X35 = X1; column 3: X12, conj X21 = X15, conj X30 = X6, X3;
// column 4: X16, conj X25 = X11, conj X34 = X2, X7.
#include "constant_listings.h"
#include "real_forward_lengths.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 36, "GoodThomasStep 9x4 (9 = CooleyTukeyStep 3x3, root w9^4; 4 = 2x2)", 80, 198, 6) {
    list3();
    literal(cosC(1, 18), "0.93969262078590843");
    literal(sinC(1, 18), "0.34202014332566871");
    literal(cosC(2, 18), "0.76604444311897801");
    literal(sinC(2, 18), "0.64278760968653936");
    negatedAtStore({1, 2, 5, 6, 9, 10, 11, 12, 14, 15});
    setHalfSpectrum(realGoodThomas(9, 4, realCooleyTukey3x3(), real4(), complex4())(realInputs(), 1));
}

}  // namespace zdt::gen
