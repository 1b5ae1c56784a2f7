// Length 16: real radix-2 decimation in frequency.  a_n = x[n] + x[n+8] give
// the even outputs through the 8-point plan; d_n = x[n] - x[n+8] give the odd
// outputs: Z_c = d_c - i d_(c+4) for the classes c = 0..3, twiddles w16^c
// (w16^2 with the two products h*d2, h*d6), then a 4-point transform across
// the classes: X1, X5 and the conjugates X3, X7.
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 16, "real radix-2 decimation in frequency (2 x 8), odd half by classes mod 4", 12, 58, 3) {
    literal(sqrtHalf(), "0.7071067811865476");
    literal(cosC(1, 16), "0.9238795325112867");
    literal(sinC(1, 16), "0.3826834323650898");
    negatedAtStore({1, 2, 3, 4, 6, 7});
    setHalfSpectrum(realRadix2(realInputs()));
}

}  // namespace zdt::gen
