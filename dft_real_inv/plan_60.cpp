// Length 60: GoodThomasStep 4x3x5 from the spectrum side (real_inverse_60.h):
// 4-point transforms (Cooley-Tukey 2x2) of the groups k = m + 15 j, then 3-point
// and real-output 5-point transforms, every sum in its written order.
#include "real_inv.h"
#include "real_inverse_60.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 60, "GoodThomasStep 4x3x5 (real inverse), 4 = CT 2x2", 136, 374, 6, 58) {
    literal(cosC(1, 3), "0.5");
    literal(sinC(1, 3), "0.8660254037844386");
    literal(cosC(2, 5), "0.8090169943749475");
    literal(cosC(1, 5), "0.30901699437494745");
    literal(sinC(1, 5), "0.9510565162951535");
    literal(sinC(2, 5), "0.5877852522924731");
    setRealOutputs(realInverse60(spectrumH));
}

}  // namespace zdt::gen
