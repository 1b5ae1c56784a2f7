// Length 29: RaderStep (g = 2, M = 28) in real inverse form.  Reading
// u[m], v[m] from H[2^m mod 29]; first transform: even half the real-input DFT of
// length 14 of u as GT 2x7 (2-point transforms on the data, then real-input
// 7-point transforms with root 2), odd half the odd-frequency transform of
// length 14 of v split by the parity of m (direct odd-frequency 7-point forms of
// the even and odd halves, twiddles w28^k, butterflies); products with the
// spectrum of 29 for the root w29^-1; second transform: GT 4x7 in real inverse
// form (7-point transforms with root 4, then 4-point transforms with root 3);
// result l goes to x[15^l mod 29].
#include "constant_listings.h"
#include "real_rader29.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 29, "RaderStep (p = 29), inner DFT 14 = GT 2x7 and split odd half, second transform GT 4x7 (real inverse)",
                  210, 306, 34, 28) {
    list7();
    listRader(29, 1);
    setRealOutputs(realInvRader29(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
