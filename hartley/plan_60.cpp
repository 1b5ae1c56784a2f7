// Hartley length 60 in pair form: the pair sums and differences read as the
// doubled half spectrum of the real inverse of length 60 (Good-Thomas 4x3x5
// on the spectrum side, 4 = Cooley-Tukey 2x2, then the 3-point and the
// real-output 5-point transforms), whose outputs are the Hartley values.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair.h"
#include "real_inverse_60.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 60, "Pair form on GoodThomasStep 4x3x5 (real inverse), 4 = CT 2x2", 136, 432, 6) {
    list3();
    list5();
    setHartleyOutputs(realInverse60(hartleyPairSpectrum(hartleyInputs())));
}

}  // namespace zdt::gen
