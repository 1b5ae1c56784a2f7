// Length 46: GoodThomasStep 2x23 from the output side, the 23-point Rader
// steps with root w23^2 of the even and of the odd frequencies, then 23
// butterflies.
#include "constant_listings.h"
#include "real_inverse_46.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 46, "GoodThomasStep 2x23, the 23 by RaderStep with root w23^2 (real inverse)", 484, 614, 32, 44) {
    list11();
    listRader(23, 2);
    setRealOutputs(realInverse46(spectrumH));
}

}  // namespace zdt::gen
