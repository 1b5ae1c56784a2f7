// Hartley length 13 in pair form: the pair sums s_n = x[n] + x[13 - n] and
// differences x[13 - n] - x[n] read as the doubled half spectrum of the real
// inverse Rader step of 13 (real_rader13.h), whose outputs are the Hartley
// values.  In Rader order (1, 2, 4, 5, 3, 6) the sums go through the real
// 6-point transform GT 3x2 (3-point transforms of (s1, s4, s3) and
// (s5, s6, s2) first), the differences through the odd-frequency transform of
// length 6 (the pairs (j, j + 3), the twiddles w12^j, a 3-point transform);
// H[0] = x[0] + A[0]; the products with the spectrum of 13 form the imaginary
// parts at k = 2 and 4 multiplied by sin(pi/3); the second transform is the
// GT 4x3 real inverse of length 12 (3-point transforms of the classes
// {0, 4, 8}, {6, 10, 2} and {3, 7, 11} first, then the 4-point butterflies),
// whose output l is H[2^-l mod 13].
#include "hartley.h"
#include "hartley_pair.h"
#include "real_rader13.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 13, "RaderStep (p = 13) on pair sums and differences: first transform GT 3x2 and the twiddled odd-frequency transform of length 6, second transform GT 4x3, folded at k = 2, 4",
                 44, 92, 18) {
    listRealInverse13();
    const SpectrumFn Z = hartleyPairSpectrum(hartleyInputs());
    setHartleyOutputs(realInvRader13(1, Z(0).re, Z));
}

}  // namespace zdt::gen
