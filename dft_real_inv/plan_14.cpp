// Length 14: GoodThomasStep 7x2: 2-point transforms of the columns (H[0], H[7]),
// (H[2], conj H[5]), (H[4], conj H[3]), (H[6], conj H[1]), then real-output
// 7-point transforms with root 2.
#include "real_inverse_good_thomas.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 14, "GoodThomasStep 7x2 (real inverse)", 36, 62, 6, 12) {
    literal(cosC(1, 7), "0.6234898018587335");
    literal(cosC(2, 7), "0.2225209339563144");
    literal(cosC(3, 7), "0.9009688679024191");
    literal(sinC(1, 7), "0.7818314824680298");
    literal(sinC(2, 7), "0.9749279121818236");
    literal(sinC(3, 7), "0.4338837391175581");
    setRealOutputs(realInvGoodThomas(7, 2, false));
}

}  // namespace zdt::gen
