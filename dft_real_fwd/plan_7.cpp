// Length 7: DirectPrimeDFT (p = 7), real form, grouped as the complex kernel:
//   Re 1 = ((c1*a1 - c2*a2) - c3*a3) + x0, Re 2 = ((x0 - c2*a1) - c3*a2) + c1*a3,
//   Re 3 = ((x0 - c3*a1) + c1*a2) - c2*a3;
//   Im 1 = -((s1*b1 + s2*b2) + s3*b3), Im 2 = -((s2*b1 - s3*b2) - s1*b3),
//   Im 3 = -((s3*b1 + s2*b3) - s1*b2).
#include "constant_listings.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 7, "DirectPrimeDFT (p = 7)", 18, 24, 6) {
    list7();
    negatedAtStore({2});
    RealDirectPrimeOptions opt;
    opt.sineOrder = {{1, 2, 3}, {1, 2, 3}, {1, 3, 2}};
    setHalfSpectrum(realDirectPrime(realInputs(), 1, opt));
}

}  // namespace zdt::gen
