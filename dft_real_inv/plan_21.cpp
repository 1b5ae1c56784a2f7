// Length 21: GoodThomasStep 7x3: 3-point transforms with root 1 of the columns
// (H[0], H[7], conj H[7]) (real-output, Im 7 folded into sqrt(3)), (H[3], H[10], conj H[4]),
// (H[6], conj H[8], conj H[1]), (H[9], conj H[5], H[2]); then real-output 7-point
// transforms with root 3.
#include "constant_listings.h"
#include "real_inverse_good_thomas.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 21, "GoodThomasStep 7x3 (real inverse), Im 7 folded", 68, 112, 9, 19) {
    literal(cosC(1, 3), "0.5");
    literal(sinC(1, 3), "0.8660254037844386");
    literal(sqrt3Folded(), "1.7320508075688772");
    list7();
    setRealOutputs(realInvGoodThomas(7, 3, true));
}

}  // namespace zdt::gen
