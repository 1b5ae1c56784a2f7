// Length 11: DirectPrimeDFT (p = 11), real form: a_j = x[j] + x[11-j],
// b_j = x[j] - x[11-j]; Re k = x0 + sum_j cos(2 pi jk/11) a_j,
// Im k = -sum_j sin(2 pi jk/11) b_j, each product formed once.
#include "constant_listings.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 11, "DirectPrimeDFT (p = 11)", 50, 60, 10) {
    list11();
    negatedAtStore({3});
    setHalfSpectrum(realDirectPrime(realInputs()));
}

}  // namespace zdt::gen
