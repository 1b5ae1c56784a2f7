// Hartley length 62 in pair form: the pair sums and differences read as the
// doubled half spectrum of the real inverse of length 62 (Good-Thomas 2x31,
// the 31-point Rader steps with root w31^-2, inner 15 = Good-Thomas 3x5,
// second transform the butterflies then Good-Thomas 3x5; the 31-point step
// does not fold sin(pi/3) into its spectrum), whose outputs are the Hartley
// values.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair.h"
#include "real_rader31.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 62, "Pair form on GoodThomasStep 2x31 (real inverse), 31 = RaderStep (g = 3), inner 15 = GT 3x5",
                 388, 754, 36) {
    listRealInverseRader31Root29();
    setHartleyOutputs(realInverse62(hartleyPairSpectrum(hartleyInputs())));
}

}  // namespace zdt::gen
