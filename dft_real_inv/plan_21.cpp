// Length 21: GoodThomasStep 7x3: 3-point transforms with root 1 of the columns
// (H[0], H[7], conj H[7]) (real-output, Im 7 folded into sqrt(3)), (H[3], H[10], conj H[4]),
// (H[6], conj H[8], conj H[1]), (H[9], conj H[5], H[2]); then real-output 7-point
// transforms with root 3.
#include "real_inverse_good_thomas.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 21, "GoodThomasStep 7x3 (real inverse), Im 7 folded", 68, 112, 9, 19) {
    literal(cosC(1, 3), "0.5");
    literal(sinC(1, 3), "0.8660254037844386");
    literal(sqrt3Folded(), "1.7320508075688772");
    literal(cosC(1, 7), "0.6234898018587335");
    literal(cosC(2, 7), "0.2225209339563144");
    literal(cosC(3, 7), "0.9009688679024191");
    literal(sinC(1, 7), "0.7818314824680298");
    literal(sinC(2, 7), "0.9749279121818236");
    literal(sinC(3, 7), "0.4338837391175581");
    setRealOutputs(realInvGoodThomas(7, 3, true));
}

}  // namespace zdt::gen
