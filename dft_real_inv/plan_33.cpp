// Length 33: GoodThomasStep 11x3 from the output side.  3-point transforms with
// root 2 of the columns k = 3 ka + 11 kb (column 0 real-output with Im 11 folded
// into sqrt(3), columns 1..5 complex); then, for each nb, the Rader step of 11
// with root w11^3 writing x[(3 m + 11 nb) mod 33].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_rader11.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 33, "GoodThomasStep 11x3, the 11 by RaderStep with root w11^3 (real inverse), Im 11 folded", 172, 268,
                  17, 31) {
    list3();
    literal(sqrt3Folded(), "1.7320508075688772");
    list5();
    listRader(11, 8);
    setRealOutputs(realInvGoodThomasRader11(3, true, spectrumH));
}

}  // namespace zdt::gen
