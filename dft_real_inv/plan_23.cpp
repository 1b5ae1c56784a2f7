// Length 23: RaderStep (g = 5, M = 22) in real inverse form.  Reading
// u = 2 Re (1, 5, 2, 10, 4, 3, 8, 6, 7, 11, 9), v = 2 Im (1, 5, 2, 10, 4, -3, 8, -6, -7, 11, 9);
// first transform: direct real-input 11-point DFTs of u and of the alternated v;
// products with the spectrum of 23 for the root w23^-1; second transform: GT 2x11
// in real inverse form (direct real-output 11-point transforms with root 2, then
// 2-point transforms); result l goes to x[14^l mod 23].
#include "constant_listings.h"
#include "real_rader23.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 23, "RaderStep (p = 23), inner DFT 11 direct, second transform GT 2x11 (real inverse)", 242, 284, 32, 22) {
    list11();
    listRader(23, 22);
    setRealOutputs(realInvRader23(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
