// Real inverse plan of length 32: the real radix-2 arrangement (radix2.h).
#include "real_inverse_radix2.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 32, "real radix-2", 42, 156, 7, 30) {
    literal(sqrtHalf(), "0.7071067811865476");
    literal(cosC(1, 16), "0.9238795325112867");   // cos(pi/8)
    literal(sinC(1, 16), "0.3826834323650898");   // sin(pi/8)
    literal(cosC(1, 32), "0.9807852804032304");   // cos(pi/16)
    literal(sinC(1, 32), "0.19509032201612828");  // sin(pi/16)
    literal(cosC(3, 32), "0.8314696123025452");   // cos(3pi/16)
    literal(sinC(3, 32), "0.5555702330196022");   // sin(3pi/16)
    setRealOutputs(realRadix2Inverse(32, spectrumH));
}

}  // namespace zdt::gen
