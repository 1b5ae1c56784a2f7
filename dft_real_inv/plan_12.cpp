// Length 12: GoodThomasStep 4x3: 3-point transforms with root 1 of the columns
// (H[0], H[4], conj H[4]) and (H[6], conj H[2], H[2]) (real-output, Im 4 and Im 2 folded
// into sqrt(3)) and (H[3], conj H[5], conj H[1]) (complex); then real-output 4-point
// transforms with root 3.
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_good_thomas.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 12, "GoodThomasStep 4x3 (real inverse), Im 2 and Im 4 folded", 8, 38, 3, 8) {
    list3();
    literal(sqrt3Folded(), "1.7320508075688772");
    setRealOutputs(realInvGoodThomas(4, 3, true));
}

}  // namespace zdt::gen
