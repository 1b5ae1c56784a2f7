// Length 64: real radix-2 decimation in frequency.  s_n = x[n] + x[n+32] give
// the even outputs through the whole 32-point plan; d_n = x[n] - x[n+32] give
// the odd outputs: for each class c = 0..3 the odd half of the 16-point plan
// on d_(c+4q) (the length-8 step: rotations by pi/8 and 3pi/8 and the
// (1 - i)/sqrt 2 twiddle), general twiddles w64^(c(2j+1)), then 4-point
// combinations across the classes.
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 64, "real radix-2 decimation in frequency (2 x 32), odd half by classes mod 4", 132, 398, 15) {
    literal(sqrtHalf(), "0.7071067811865476");
    literal(cosC(1, 16), "0.9238795325112867");
    literal(sinC(1, 16), "0.3826834323650898");
    literal(cosC(1, 32), "0.9807852804032304");
    literal(sinC(1, 32), "0.19509032201612828");
    literal(cosC(1, 64), "0.9951847266721969");
    literal(sinC(1, 64), "0.0980171403295606");
    literal(cosC(3, 64), "0.9569403357322088");
    literal(sinC(3, 64), "0.2902846772544624");
    literal(cosC(3, 32), "0.8314696123025452");
    literal(sinC(3, 32), "0.5555702330196022");
    literal(sinC(7, 64), "0.6343932841636455");
    literal(cosC(7, 64), "0.773010453362737");
    literal(cosC(5, 64), "0.881921264348355");
    literal(sinC(5, 64), "0.47139673682599764");
    negatedAtStore({1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 24, 27, 28, 29, 30, 31});
    setHalfSpectrum(realRadix2(realInputs()));
}

}  // namespace zdt::gen
