// Length 14: GoodThomasStep 7x2: 2-point transforms of the columns (H[0], H[7]),
// (H[2], conj H[5]), (H[4], conj H[3]), (H[6], conj H[1]), then real-output
// 7-point transforms with root 2.
#include "constant_listings.h"
#include "real_inverse_good_thomas.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 14, "GoodThomasStep 7x2 (real inverse)", 36, 62, 6, 12) {
    list7();
    setRealOutputs(realInvGoodThomas(7, 2, false));
}

}  // namespace zdt::gen
