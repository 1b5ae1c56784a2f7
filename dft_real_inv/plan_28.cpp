// Length 28: GoodThomasStep 7x4: 4-point transforms with root 3 of the columns
// k = 4 ka + 7 kb (column 0 real-output, columns 1..3 complex radix-2); then
// real-output 7-point transforms with root 4.
#include "constant_listings.h"
#include "real_inverse_good_thomas.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 28, "GoodThomasStep 7x4 (real inverse)", 72, 150, 6, 26) {
    list7();
    setRealOutputs(realInvGoodThomas(7, 4, false));
}

}  // namespace zdt::gen
