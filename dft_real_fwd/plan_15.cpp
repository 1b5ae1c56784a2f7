// Length 15: GoodThomasStep 3 x 5, real form.  Rows (x0, x5, x10), (x3, x8, x13),
// (x6, x11, x1), (x9, x14, x4), (x12, x2, x7) through the real 3-point
// DirectPrimeDFT with root w3^2; column 0 through the real 5-point and column 1
// through the complex 5-point DirectPrimeDFT, root w5^3.  Outputs: column 0:
// X0, X3, X6; column 1: X5, conj X8 = X7, conj X11 = X4, conj X14 = X1, X2.
#include "constant_listings.h"
#include "real_forward_lengths.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 15, "GoodThomasStep 3x5", 34, 64, 6) {
    list3();
    list5();
    negatedAtStore({1, 4, 7});
    setHalfSpectrum(realForward15()(realInputs(), 1));
}

}  // namespace zdt::gen
