// Length 28: GoodThomasStep 7x4: 4-point transforms with root 3 of the columns
// k = 4 ka + 7 kb (column 0 real-output, columns 1..3 complex radix-2); then
// real-output 7-point transforms with root 4.
#include "real_inverse_good_thomas.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 28, "GoodThomasStep 7x4 (real inverse)", 72, 150, 6, 26) {
    literal(cosC(1, 7), "0.6234898018587335");
    literal(cosC(2, 7), "0.2225209339563144");
    literal(cosC(3, 7), "0.9009688679024191");
    literal(sinC(1, 7), "0.7818314824680298");
    literal(sinC(2, 7), "0.9749279121818236");
    literal(sinC(3, 7), "0.4338837391175581");
    setRealOutputs(realInvGoodThomas(7, 4, false));
}

}  // namespace zdt::gen
