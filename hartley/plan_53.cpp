// Hartley length 53 in pair form: the pair sums and differences read as the
// doubled half spectrum of the real inverse of length 53 (the Rader step of
// 53 with its first transform from real forward 13-point Rader steps and its
// second the real inverse of length 52, real_inverse_53.h), whose outputs are
// the Hartley values; H[0] = x[0] + A[0].
#include "hartley.h"
#include "hartley_pair.h"
#include "real_inverse_53.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 53, "Pair form on RaderStep (p = 53, real inverse), first transform GT 13x2 and the twiddled odd-frequency split of real forward 13-point Rader steps, second transform GT 4x13",
                 450, 892, 100) {
    listRealInverse53();
    const SpectrumFn Z = hartleyPairSpectrum(hartleyInputs());
    setHartleyOutputs(realInverse53(Z(0).re, Z));
}

}  // namespace zdt::gen
