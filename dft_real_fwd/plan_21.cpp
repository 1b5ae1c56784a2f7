// Length 21: GoodThomasStep 7 x 3, real form.  Rows (x0, x3, ..., x18),
// (x7, x10, x13, x16, x19, x1, x4), (x14, x17, x20, x2, x5, x8, x11) through the
// real 7-point DirectPrimeDFT with root w7^3; column 0 through the real 3-point
// and columns 1, 2, 3 through the complex 3-point DirectPrimeDFT, root w3.
// Outputs: column 0: X0, X7; column 1: X3, X10, conj X17 = X4; column 2: X6,
// conj X13 = X8, conj X20 = X1; column 3: X9, conj X16 = X5, X2.
#include "constant_listings.h"
#include "real_forward_lengths.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 21, "GoodThomasStep 7x3", 68, 112, 8) {
    list7();
    list3();
    negatedAtStore({1, 4, 5, 7, 8, 9});
    setHalfSpectrum(realForward21()(realInputs(), 1));
}

}  // namespace zdt::gen
