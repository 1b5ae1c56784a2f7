// Length 18: GoodThomasStep 2 x 9, real form.  Butterflies x[m] +- x[m + 9] for
// m = 0, 2, ..., 16; the sums and the differences each through the real 9-point
// CooleyTukeyStep 3 x 3 with root w9^2: 3-point transforms with root w3^2 on the
// classes (u_c, u_c+3, u_c+6), twiddles w9^2 and w9^4 on column 1 (constants
// cos(4pi/9), sin(4pi/9), |cos(8pi/9)|, sin(8pi/9)), then a real 3-point
// transform of column 0 and a complex one of column 1.  The sums give X0, X2,
// X4, X6, X8, the differences X9 and the conjugates X7, X5, X3, X1.
#include "constant_listings.h"
#include "real_forward_lengths.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 18, "GoodThomasStep 2x9 (9 = CooleyTukeyStep 3x3, root w9^2)", 40, 82, 6) {
    list3();
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.984807753012208");
    literal(cosC(4, 9), "0.9396926207859084");
    literal(sinC(4, 9), "0.3420201433256687");
    negatedAtStore({1, 3, 4, 7});
    setHalfSpectrum(realForward18()(realInputs(), 1));
}

}  // namespace zdt::gen
