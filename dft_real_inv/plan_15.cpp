// Length 15: GoodThomasStep 5x3: 3-point transforms with root 2 of the columns
// (H[0], H[5], conj H[5]) (real-output, Im 5 folded into sqrt(3)), (H[3], conj H[7],
// conj H[2]) and (H[6], conj H[4], H[1]); then real-output 5-point transforms with root 3.
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_good_thomas.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 15, "GoodThomasStep 5x3 (real inverse), Im 5 folded", 34, 64, 7, 13) {
    list3();
    literal(sqrt3Folded(), "1.7320508075688772");
    list5();
    setRealOutputs(realInvGoodThomas(5, 3, true));
}

}  // namespace zdt::gen
