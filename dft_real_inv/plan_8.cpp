// Real inverse plan of length 8: the real radix-2 arrangement (radix2.h).
#include "real_inverse_radix2.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 8, "real radix-2", 2, 20, 1, 6) {
    literal(sqrtHalf(), "0.7071067811865476");
    setRealOutputs(realRadix2Inverse(8, spectrumH));
}

}  // namespace zdt::gen
