// Hartley length 37 in pair form: the pair sums and differences read as the
// doubled half spectrum of the real inverse of length 37 (RaderStep, g = 2:
// the even frequencies by the length-18 arrangement GT 2x9, the 2-point stage
// first; the odd ones by the odd-frequency transform 3x6; the products with
// sin(pi/3) folded into the imaginary parts of k = 6 and 12; the second
// transform GT 4x9 with the folded 9-point steps first and the 4-point stage
// last), whose outputs are the Hartley values.  The 4-point stage is the
// butterflies of the even part, then the sums and differences with the odd
// part that the combine would form.
#include "hartley.h"
#include "hartley_pair.h"
#include "real_rader37.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 37, "Pair form on RaderStep (p = 37, g = 2) (real inverse), first transform GT 2x9 and the odd-frequency 6x3, second GT 4x9",
                 236, 438, 52) {
    listRealInverseRader37();
    const SpectrumFn Z = hartleyPairSpectrum(hartleyInputs());
    setHartleyOutputs(realInvRader37(1, Z(0).re, Z));
}

}  // namespace zdt::gen
