// Length 10: GoodThomasStep 5x2: 2-point transforms of the columns (H[0], H[5]),
// (H[2], conj H[3]), (H[4], conj H[1]), then real-output 5-point transforms with
// root 2 on the sums and on the differences.
#include "real_inverse_good_thomas.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 10, "GoodThomasStep 5x2 (real inverse)", 16, 34, 4, 8) {
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.8090169943749475");
    literal(sinC(1, 5), "0.9510565162951535");
    literal(sinC(2, 5), "0.5877852522924731");
    setRealOutputs(realInvGoodThomas(5, 2, false));
}

}  // namespace zdt::gen
