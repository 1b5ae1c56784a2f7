// Length 3: DirectPrimeDFT (p = 3), real form.
//   X0 = x0 + a1; Re 1 = x0 - h3*a1; Im 1 = -(s3*b1), formed as s3*b1.
#include "constant_listings.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 3, "DirectPrimeDFT (p = 3)", 2, 4, 2) {
    list3();
    negatedAtStore({1});
    setHalfSpectrum(realDirectPrime(realInputs()));
}

}  // namespace zdt::gen
