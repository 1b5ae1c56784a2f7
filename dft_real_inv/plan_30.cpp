// Length 30: GoodThomasStep 2x5x3: 3-point transforms with root 1 of the groups
// k = 15 ka + 6 kb + 10 kc (groups (0, 0) and (1, 0) real-output with Im 10 and Im 5
// folded into sqrt(3)), real-output 5-point transforms with root 1 in the middle,
// then real 2-point transforms writing x[n] and x[n + 15].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_good_thomas.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 30, "GoodThomasStep 2x5x3 (real inverse), Im 5 and Im 10 folded", 68, 158, 7, 26) {
    list3();
    literal(sqrt3Folded(), "1.7320508075688772");
    list5();
    setRealOutputs(realInvGoodThomas3(2, 5, 3, true));
}

}  // namespace zdt::gen
