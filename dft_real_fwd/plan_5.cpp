// Length 5: DirectPrimeDFT (p = 5), real form, grouped as the complex kernel:
//   X0 = (a1 + a2) + x0; Re 1 = (c1*a1 - c2*a2) + x0; Re 2 = (x0 - c2*a1) + c1*a2;
//   Im 1 = -(s1*b1 + s2*b2); Im 2 = -(s2*b1 - s1*b2).
#include "constant_listings.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 5, "DirectPrimeDFT (p = 5)", 8, 12, 4) {
    list5();
    negatedAtStore({2});
    setHalfSpectrum(realDirectPrime(realInputs()));
}

}  // namespace zdt::gen
