// Hartley length 51 in pair form: the pair sums and differences read as the
// doubled half spectrum of the real inverse of length 51 (Good-Thomas 3x17,
// the 3-point columns first, then the 17-point Rader steps with root w17^-3,
// inner transforms the radix-2 arrangements of length 16), whose outputs are
// the Hartley values.  The pair difference of 17 is multiplied by sin(pi/3)
// where the layouts fold the doubling of Im 17 into sqrt(3).
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair.h"
#include "real_rader17.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 51, "Pair form on GoodThomasStep 3x17 (real inverse), 3-point columns first, the 17 by RaderStep with root w17^3",
                 196, 498, 21) {
    list3();
    listRealInverseRader17Root14();
    const SpectrumFn Z = hartleyPairSpectrum(hartleyInputs());
    const Cplx z17{Z(17).re, Z(17).im * sinC(1, 3)};
    const SpectrumFn H = [Z, z17](int k) {
        k = mod(k, 51);
        return k == 17 ? z17 : k == 34 ? conj(z17) : Z(k);
    };
    setHartleyOutputs(realInverse51(H, Column17Imag::Prefolded));
}

}  // namespace zdt::gen
