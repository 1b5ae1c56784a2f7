// Length 8: real radix-2 decimation in frequency (2 x 4).
//   a_n = x[n] + x[n+4], b_n = x[n] - x[n+4]; the even outputs are the
//   4-point plan on a; u = h*b1, v = h*b3; Re 1 = b0 + (u - v),
//   Im 1 = -(b2 + (u + v)), Re 3 = b0 - (u - v), Im 3 = -((u + v) - b2).
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 8, "real radix-2 decimation in frequency (2 x 4)", 2, 20, 1) {
    literal(sqrtHalf(), "0.7071067811865476");
    negatedAtStore({1, 2, 3});
    setHalfSpectrum(realRadix2(realInputs()));
}

}  // namespace zdt::gen
