// Length 62: GoodThomasStep 2x31 from the output side.  The even-indexed
// spectrum (Re 0, H[2], ..., H[30]) and the odd-indexed one (Re 31, H[33 + 2j]
// read as conj H[29 - 2j], ...) each through the 31-point Rader step with root
// w31^-2 (g = 3; first transform the real-input 15-point DFTs, Good-Thomas 3x5,
// of the real parts and of the alternated imaginary parts; second transform
// the butterflies, then two real inverses of length 15, Good-Thomas 3x5); then
// x[2 n] = E[n] + O[n], x[(31 + 2 n) mod 62] = E[n] - O[n].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_rader31.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 62, "GoodThomasStep 2x31, 31 = RaderStep (g = 3), inner 15 = GT 3x5, second transform GT 2x15",
                  388, 694, 36, 60) {
    listRealInverseRader31Root29();
    setRealOutputs(realInverse62(spectrumH));
}

}  // namespace zdt::gen
