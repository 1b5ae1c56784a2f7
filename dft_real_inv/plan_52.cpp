// Length 52: GoodThomasStep 4x13, the 13-point Rader steps first on the
// spectrum columns with the root rotated by 4 (two real inverse ones, one
// complex), then the real-output 4-point transforms (realInverse52).  The
// imaginary parts of the products at k = 2 and 4 are formed multiplied by
// sin(pi/3) (the folded sqrt(3)|Re B|, sqrt(3)|Im B|).
#include "real_inv.h"
#include "real_inverse_52.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 52, "GoodThomasStep 4x13, the 13 by RaderStep with root w13^4 (real inverse and complex forms, folded at k = 2, 4), then 4-point transforms",
         160, 414, 18, 50) {
    listRealInverse52();
    setRealOutputs(realInverse52(spectrumH));
}

}  // namespace zdt::gen
