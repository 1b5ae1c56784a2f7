// Length 4: real radix-2 decimation in frequency (2 x 2).
//   a_n = x[n] + x[n+2], b_n = x[n] - x[n+2];
//   X0 = a0 + a1, X2 = a0 - a1, Re 1 = b0, Im 1 = -b1.
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 4, "real radix-2 decimation in frequency (2 x 2)", 0, 6, 0) {
    negatedAtStore({1});
    setHalfSpectrum(realRadix2(realInputs()));
}

}  // namespace zdt::gen
