// Length 54: GoodThomasStep 2 x 27, real form.  Butterflies x[2n] +- x[(2n + 27) mod 54]
// for n = 0..26; the sums and the differences each through the real 27-point
// CooleyTukeyStep 9 x 3 with root w27^2, whose 9-point transforms are the
// CooleyTukeyStep 3 x 3 with root w9^2 and whose 3-point transforms all have
// the root w3^2.  Twiddles w9^2, w9^4 inside the 9-point transforms, w27^2,
// w27^4, w27^6, w27^8 (class 1) and w27^4, w27^8, w27^12, w27^16 (class 2)
// between the 9-point and the 3-point stage.  The sums give X0, X2, ..., X26,
// the differences X27 and the conjugates X25, X23, ..., X1.
#include "constant_listings.h"
#include "real_forward_lengths.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 54, "GoodThomasStep 2x27 (27 = CooleyTukeyStep 9x3, 9 = CooleyTukeyStep 3x3, root w27^2)", 220, 382,
                  14) {
    list3();
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.984807753012208");
    literal(sinC(4, 9), "0.3420201433256687");
    literal(cosC(4, 9), "0.9396926207859084");
    listTwiddles(27, {2, 4, 8, 16});
    negatedAtStore({});
    const RealTransform r27 = realForward27();
    setHalfSpectrum(realGoodThomas(2, 27, realButterfly(), r27, complexPrime())(realInputs(), 1));
}

}  // namespace zdt::gen
