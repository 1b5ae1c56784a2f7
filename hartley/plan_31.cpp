// Hartley length 31 in pair form: the pair sums and differences read as the
// doubled half spectrum of the real inverse of length 31 (the Rader step with
// g = 3; first transform the real-input DFT of length 15 as GT 3x5, the
// 3-point transforms on (f[3b], f[3b + 5], f[3b + 10]) first, on the pair
// sums and on the alternated pair differences; products with the spectrum of
// 31, which folds no sin(pi/3); second transform GT 5x3x2, the 2-point, then
// the 3-point, then the 5-point transforms), whose outputs are the Hartley
// values.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair.h"
#include "real_rader31.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 31, "Pair form on RaderStep (p = 31, g = 3, real inverse), inner DFT 15 = GT 3x5, second transform GT 5x3x2",
                 194, 346, 36) {
    list3();
    list5();
    listRader(31, 30);
    const RVec x = hartleyInputs();
    setHartleyOutputs(realInvRader31(1, x[0], hartleyPairSpectrum(x)));
}

}  // namespace zdt::gen
