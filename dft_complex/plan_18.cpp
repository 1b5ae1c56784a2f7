// Length 18: GoodThomasStep 2x9, the 9-point factor CooleyTukeyStep 3x3.
// Butterflies on (x0, x9), (x2, x11), ..., (x16, x7); then for the sums and for
// the differences a 9-point transform with root w9^2: 3-point transforms with
// root w3^2 of (u0, u3, u6), (u1, u4, u7), (u2, u5, u8), general twiddles
// w9^2 and w9^4 (class 1) and w9^4 and w9^8 (class 2), 3-point transforms with
// root w3^2 across the classes.  Output map k = (9*k1 + 2*k2) mod 18.
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 18, "GoodThomasStep 2x9 (9 = CooleyTukeyStep 3x3)", 80, 196, 8) {
    list3();
    literal(cosC(2, 9), "0.17364817766693036", "0.17364817766693033");
    literal(sinC(2, 9), "0.98480775301220802");
    literal(sinC(4, 9), "0.34202014332566871");
    literal(cosC(4, 9), "0.93969262078590843");
    literal(cosC(8, 9), "0.76604444311897801", "0.76604444311897812");
    literal(sinC(8, 9), "0.64278760968653936", "0.64278760968653925");
    setOutputs(goodThomas(inputs(), 2, 9, 1, Stage::First, bf(), ct(3, 3, dp(), dp())));
}

}  // namespace zdt::gen
