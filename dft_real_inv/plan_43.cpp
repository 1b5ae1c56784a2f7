// Length 43: RaderStep (g = 3, M = 42) in real inverse form with the spectrum
// of 43 for the root w43^-1: both halves of the first transform by the real
// forward length-21 arrangement, the products, the second transform GT 7x2x3.
#include "real_rader43.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 43, "RaderStep (p = 43), first transform GT 7x3 on both halves, second GT 7x2x3 (real inverse)",
         352, 532, 54, 42) {
    listRealInverseRader43();
    setRealOutputs(realInvRader43(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
