// Hartley length 55 in pair form: the pair sums and differences read as the
// doubled half spectrum of the real inverse of length 55 (Good-Thomas 5x11,
// the 5-point rows first, then the 11-point Rader steps with root w11^-5,
// their last 5-point sums from the centre value), whose outputs are the
// Hartley values.
#include "hartley.h"
#include "hartley_pair.h"
#include "real_rader11.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 55, "Pair form on GoodThomasStep 5x11 (real inverse), 5-point rows first, the 11 by RaderStep with root w11^5",
                 338, 566, 14) {
    listRealInverseRader11Root6();
    setHartleyOutputs(realInverse55(hartleyPairSpectrum(hartleyInputs())));
}

}  // namespace zdt::gen
