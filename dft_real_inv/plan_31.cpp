// Length 31: RaderStep (g = 3, M = 30) in real inverse form.  Reading
// u[m], v[m] from H[3^m mod 31]; first transform: the real-input DFT of length 15
// as GT 3x5 (3-point transforms with root 2 on the data, then 5-point transforms
// with root 3), on u and on the alternated v; products with the spectrum of 31 for
// the root w31^-1; second transform: GT 5x3x2 in real inverse form (2-point, then
// 3-point, then 5-point transforms); result l goes to x[21^l mod 31].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_rader31.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 31, "RaderStep (p = 31), inner DFT 15 = GT 3x5, second transform GT 5x3x2 (real inverse)", 194, 316, 36, 30) {
    list3();
    list5();
    listRader(31, 30);
    setRealOutputs(realInvRader31(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
