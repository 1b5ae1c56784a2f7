// Length 13: RaderStep (g = 2, M = 12) in real inverse form.  Reading
// u = 2 Re (1, 2, 4, 5, 3, 6), v = 2 Im (1, 2, 4, -5, 3, 6); first transform: the
// real-input DFT of length 6 of u as GT 3x2 and the twiddled odd-frequency
// transform of v; products with the spectrum of 13 for the root w13^-1, the
// imaginary parts at k = 2 and 4 formed multiplied by sin(pi/3); second transform:
// the GT 4x3 real inverse of length 12; result l goes to x[7^l mod 13].
#include "real_inv.h"
#include "real_rader13.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 13, "RaderStep (p = 13), inner DFT 12 = GT 3x2 + twiddled 3-point, second transform GT 4x3, folded at k = 2, 4 (real inverse)",
                  44, 80, 18, 12) {
    listRealInverse13();
    setRealOutputs(realInvRader13(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
