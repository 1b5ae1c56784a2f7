// Length 51: GoodThomasStep 3x17, the 3-point transforms first on the spectrum
// columns j = 0..8 (H[3 j], H[3 j + 17], H[3 j + 34]) with the root rotated by 2;
// column 0 is real, Im 17 read undoubled and multiplied by sqrt(3).  Then for
// each n2 the Rader step of 17 with the root rotated by 3 (the spectrum of 17 for
// the root w17^-3), its first inner transform the radix-2 arrangement of the
// length-17 kernel with the two values that meet sqrt(1/2) doubled like the
// others, its second the real radix-2 inverse of length 16; writing
// x[(3 n1 + 17 n2) mod 51].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_rader17.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 51, "GoodThomasStep 3x17, 3-point columns first (Im 17 folded), the 17 by RaderStep with root w17^3 (real inverse)",
                  196, 448, 22, 49) {
    literal(cosC(1, 3), "0.5");
    literal(sinC(1, 3), "0.8660254037844386");
    literal(sqrt3Folded(), "1.7320508075688772");
    listRealInverseRader17Root14();
    setRealOutputs(realInverse51(spectrumH, Column17Imag::FoldedDoubling));
}

}  // namespace zdt::gen
