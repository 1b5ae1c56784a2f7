// Length 15: GoodThomasStep 5x3: 3-point transforms with root 2 of the columns
// (H[0], H[5], conj H[5]) (real-output, Im 5 folded into sqrt(3)), (H[3], conj H[7],
// conj H[2]) and (H[6], conj H[4], H[1]); then real-output 5-point transforms with root 3.
#include "real_inverse_good_thomas.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 15, "GoodThomasStep 5x3 (real inverse), Im 5 folded", 34, 64, 7, 13) {
    literal(cosC(1, 3), "0.5");
    literal(sinC(1, 3), "0.8660254037844386");
    literal(sqrt3Folded(), "1.7320508075688772");
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.8090169943749475");
    literal(sinC(1, 5), "0.9510565162951535");
    literal(sinC(2, 5), "0.5877852522924731");
    setRealOutputs(realInvGoodThomas(5, 3, true));
}

}  // namespace zdt::gen
