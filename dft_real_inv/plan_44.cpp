// Length 44: GoodThomasStep 11x4 from the output side.  The 4-point transforms
// (root -i) of the spectrum groups (X[(11 k1 + 4 t) mod 44], k1 = 0..3) first,
// the self-conjugate group t = 0 real-output; then on each of the four
// columns the Rader step of 11 with root w11^4 (the spectrum of 11 for the
// root w11^-4), writing x[(11 n1 + 4 m) mod 44].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_rader11.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 44, "GoodThomasStep 11x4, the 11 by RaderStep with root w11^4 (real inverse)", 200, 358, 14, 42) {
    list5();
    listRader(11, 7);
    setRealOutputs(realInvGoodThomasRader11(4, false, spectrumH));
}

}  // namespace zdt::gen
