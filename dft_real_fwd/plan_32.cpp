// Length 32: real radix-2 decimation in frequency.  a_n = x[n] + x[n+16] give
// the even outputs through the whole 16-point plan; d_n = x[n] - x[n+16] give
// the odd outputs: for each class c = 0..3 the odd half of the 8-point plan on
// d_(c+4q) (u = h*d_(c+4), v = h*d_(c+12)), general twiddles w32^(c(2j+1)),
// then two 4-point transforms across the classes.
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 32, "real radix-2 decimation in frequency (2 x 16), odd half by classes mod 4", 44, 158, 7) {
    literal(sqrtHalf(), "0.7071067811865476");
    literal(cosC(1, 16), "0.9238795325112867");
    literal(sinC(1, 16), "0.3826834323650898");
    literal(cosC(1, 32), "0.9807852804032304");
    literal(sinC(1, 32), "0.19509032201612828");
    literal(cosC(3, 32), "0.8314696123025452");
    literal(sinC(3, 32), "0.5555702330196022");
    negatedAtStore({1, 2, 4, 5, 6, 7, 8, 12, 14, 15});
    setHalfSpectrum(realRadix2(realInputs()));
}

}  // namespace zdt::gen
