// Length 24: GoodThomasStep 3x8: 8-point transforms with root 3 of the columns
// (H[0], H[3], ..., H[21]) (real-output, radix-2) and (H[8], H[11], ..., H[5])
// (complex, CT 2x4 of the plain inverse); then real-output 3-point transforms with root 2.
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_good_thomas.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 24, "GoodThomasStep 3x8 (real inverse)", 22, 104, 3, 22) {
    literal(sqrtHalf(), "0.7071067811865476");
    list3();
    setRealOutputs(realInvGoodThomas(3, 8, false));
}

}  // namespace zdt::gen
