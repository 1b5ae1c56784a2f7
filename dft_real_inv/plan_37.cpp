// Length 37: RaderStep (g = 2, M = 36) in real inverse form with the spectrum
// of 37 for the root w37^-1: the even frequencies by the real forward length-18
// arrangement, the odd ones by the odd-frequency transform of length 18; the
// products; the second transform GT 4x9 in the forward direction.
#include "real_rader37.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 37, "RaderStep (p = 37), first transform GT 2x9 and the odd-frequency 6x3, second GT 4x9 (real inverse)",
                  236, 402, 52, 36) {
    listRealInverseRader37();
    setRealOutputs(realInvRader37(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
