// Real inverse plan of length 16: the real radix-2 arrangement (radix2.h).
#include "real_inverse_radix2.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 16, "real radix-2", 12, 58, 3, 14) {
    literal(sqrtHalf(), "0.7071067811865476");
    literal(cosC(1, 16), "0.9238795325112867");   // cos(pi/8)
    literal(sinC(1, 16), "0.3826834323650898");   // sin(pi/8)
    setRealOutputs(realRadix2Inverse(16, spectrumH));
}

}  // namespace zdt::gen
