// Length 19: RaderStep (g = 2, M = 18) in real inverse form.  Reading
// u = 2 Re (1, 2, 4, 8, 3, 6, 7, 5, 9), v = 2 Im (1, 2, 4, 8, -3, -6, 7, -5, 9);
// first transform: 3x3 Cooley-Tukey splits on the classes of m modulo 3 (even
// half: twiddles w9, w9^2; odd half: twiddles w18, w18^2), every sin(pi/3) a
// multiplication of its own; products with the spectrum of 19 for the root
// w19^-1; second transform: the GT 9x2 real inverse of length 18 run on the
// conjugated products, its output n going to x[2^n mod 19].
#include "constant_listings.h"
#include "real_rader19.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 19, "RaderStep (p = 19), inner DFT 9 = CT 3x3, second transform GT 9x2 on the conjugated products (real inverse)",
                  110, 164, 30, 18) {
    const Const h = cosC(1, 3), t = sinC(1, 3);
    literal(h, "0.5");
    literal(t, "0.8660254037844386");
    list9();
    literal(foldedC(t, cosC(2, 9)), "0.1503837331804353");
    literal(foldedC(t, sinC(2, 9)), "0.8528685319524432");
    literal(foldedC(t, cosC(4, 9)), "0.8137976813493737");
    literal(foldedC(t, sinC(4, 9)), "0.2961981327260238");
    literal(raderInvM(19), "0.05555555555555555");
    literal(raderSqrtP(19), "0.24216105241892633");
    listRaderPairs(19, 18);
    setRealOutputs(realInvRader19(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
