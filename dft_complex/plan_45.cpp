// Length 45: GoodThomasStep 9 x 5, the 9-point factor a CooleyTukeyStep 3 x 3.
//   n = (5*n1 + 9*n2) mod 45 on input, k = (5*k1 + 9*k2) mod 45 on output.
//   Stage 1: five 9-point transforms with the root w9^5 (first stage): for
//            each class r the 3-point transform with root w3^2 of
//            (u[r], u[r+3], u[r+6]); twiddles w9^(5 r c), each a full complex
//            multiplication by the stored |cos|, |sin| (w9^5 at (1,1), w9 at
//            (1,2) and (2,1), w9^2 at (2,2)); then 3-point transforms with
//            root w3^2 on computed values.  sin(pi/3) is not folded.
//   Stage 2: nine 5-point transforms with the root w5^4 on computed values.
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 45, "GT 9x5 (9 = CT 3x3, root w9^5; 5 = Direct(5), root w5^4)", 344, 688, 12) {
    list3();
    literal(cosC(4, 9), "0.93969262078590843");   // -cos(8pi/9) = cos(pi/9)
    literal(sinC(4, 9), "0.34202014332566871");   // sin(8pi/9)
    literal(cosC(1, 9), "0.76604444311897801", "0.76604444311897812");   // cos(2pi/9)
    literal(sinC(1, 9), "0.64278760968653936", "0.64278760968653925");   // sin(2pi/9)
    literal(cosC(2, 9), "0.17364817766693036", "0.17364817766693033");   // cos(4pi/9)
    literal(sinC(2, 9), "0.98480775301220802");   // sin(4pi/9)
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");    // cos(2pi/5)
    literal(cosC(2, 5), "0.80901699437494745");   // -cos(4pi/5)
    literal(sinC(2, 5), "0.58778525229247314");   // sin(4pi/5)
    literal(sinC(1, 5), "0.95105651629515353");   // sin(2pi/5)
    setOutputs(goodThomas(inputs(), 9, 5, 1, Stage::First, ct(3, 3, dp(), dp()), dp()));
}

}  // namespace zdt::gen
