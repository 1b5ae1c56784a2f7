// Length 3: DirectPrimeDFT (p = 3), real form.
//   X0 = x0 + a1; Re 1 = x0 - h3*a1; Im 1 = -(s3*b1), formed as s3*b1.
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 3, "DirectPrimeDFT (p = 3)", 2, 4, 2) {
    literal(cosC(1, 3), "0.5");
    literal(sinC(1, 3), "0.8660254037844386");
    negatedAtStore({1});
    setHalfSpectrum(realDirectPrime(realInputs()));
}

}  // namespace zdt::gen
