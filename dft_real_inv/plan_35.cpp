// Length 35: GoodThomasStep 7x5: 5-point transforms with root 2 of the columns
// k = 7 ka + 5 kb (column 0 real-output on H[0], H[7], H[14]; columns 1..3 complex),
// then real-output 7-point transforms with root 5.
#include "constant_listings.h"
#include "real_inverse_good_thomas.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 35, "GoodThomasStep 7x5 (real inverse)", 146, 228, 10, 34) {
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.8090169943749475");
    literal(sinC(1, 5), "0.9510565162951535");
    literal(sinC(2, 5), "0.5877852522924731");
    list7();
    setRealOutputs(realInvGoodThomas(7, 5, false));
}

}  // namespace zdt::gen
