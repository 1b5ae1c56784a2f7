// Length 60: GoodThomasStep 4x3x5 from the spectrum side (real_inverse_60.h):
// 4-point transforms (Cooley-Tukey 2x2) of the groups k = m + 15 j, then 3-point
// and real-output 5-point transforms, every sum in its written order.
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_60.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 60, "GoodThomasStep 4x3x5 (real inverse), 4 = CT 2x2", 136, 374, 6, 58) {
    list3();
    list5();
    setRealOutputs(realInverse60(spectrumH));
}

}  // namespace zdt::gen
