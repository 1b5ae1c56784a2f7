// Length 40: GoodThomasStep 8x5 from the output side, the 5-point transforms
// with root 3 of the spectrum classes first, then the length-8 real inverse
// with root 5.  The Pack kernels group the two three-term sums of the
// real-output 5-point transform of class k1 = 4 in their own order.
#include "real_inverse_40.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 40, "GoodThomasStep 8x5, 5 by DirectPrimeDFT with root 3, 8 by the real radix-2 inverse with root 5 (real inverse)",
                  74, 220, 5, 38) {
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.80901699437494745");
    literal(sinC(1, 5), "0.95105651629515353");
    literal(sinC(2, 5), "0.58778525229247314");
    literal(sqrtHalf(), "0.70710678118654757");
    const bool pack = realInvLayout() == RealLayout::Pack;
    setRealOutputs(realInverse40(spectrumH, pack ? Inverse40Grouping::PackBlock4 : Inverse40Grouping::Plain));
}

}  // namespace zdt::gen
