// Real inverse plan of length 4: real radix-2 (CT 2x2).  The butterfly of the
// even-indexed values first, then the doubled k = 1 values added and
// subtracted.
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 4, "real radix-2 (CT 2x2)", 0, 6, 0, 2) {
    const Real u = re0In() + reHalfIn(), v = re0In() - reHalfIn();
    const Real a1 = reD(1), b1 = imD(1);
    setRealOutput(0, u + a1);
    setRealOutput(2, u - a1);
    setRealOutput(1, v - b1);
    setRealOutput(3, v + b1);
}

}  // namespace zdt::gen
