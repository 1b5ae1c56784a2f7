// Length 55: GoodThomasStep 5x11, the 5-point transforms first on the spectrum
// rows k1 = 0..5 (H[5 k1], H[5 k1 + 11], .., H[5 k1 + 44]): row 0 by the direct
// real inverse of length 5, rows 1..5 by complex inverse 5-point transforms;
// rows 6..10 are their conjugates.  Then for each n2 the Rader step of 11 with
// the root rotated by 5 (the spectrum of 11 for the root w11^-5), its second
// transform's real-output 5-point sums taken from the centre value; writing
// x[(5 n1 + 11 n2) mod 55].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_rader11.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 55, "GoodThomasStep 5x11, 5-point rows first, the 11 by RaderStep with root w11^5 (real inverse, centre-first 5-point sums)",
                  338, 512, 14, 54) {
    listRealInverseRader11Root6();
    setRealOutputs(realInverse55(spectrumH));
}

}  // namespace zdt::gen
