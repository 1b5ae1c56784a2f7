// Hartley length 43 in pair form: the pair sums and differences read as the
// doubled half spectrum of the real inverse of length 43 (RaderStep, g = 3:
// both halves of the first transform by the length-21 arrangement GT 7x3, the
// odd half on the alternated differences; the products with sin(pi/3) folded
// into the imaginary parts of k = 7 and 14; the second transform the real
// inverse of length 42 as GT 3x2x7, 3-point stage first), whose last 7-point
// stage forms the Hartley values: there is no separate combine.
#include "hartley.h"
#include "hartley_pair.h"
#include "real_rader43.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 43, "Pair form on RaderStep (p = 43, g = 3) (real inverse), first transform GT 7x3 on both halves, second GT 3x2x7",
                 352, 574, 54) {
    listRealInverseRader43();
    const SpectrumFn Z = hartleyPairSpectrum(hartleyInputs());
    setHartleyOutputs(realInvRader43(1, Z(0).re, Z));
}

}  // namespace zdt::gen
