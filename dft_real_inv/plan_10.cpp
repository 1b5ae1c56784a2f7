// Length 10: GoodThomasStep 5x2: 2-point transforms of the columns (H[0], H[5]),
// (H[2], conj H[3]), (H[4], conj H[1]), then real-output 5-point transforms with
// root 2 on the sums and on the differences.
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_good_thomas.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 10, "GoodThomasStep 5x2 (real inverse)", 16, 34, 4, 8) {
    list5();
    setRealOutputs(realInvGoodThomas(5, 2, false));
}

}  // namespace zdt::gen
