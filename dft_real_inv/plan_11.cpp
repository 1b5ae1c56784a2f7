// Length 11: RaderStep (g = 2, M = 10) in real inverse form.  Reading
// u = (2 Re 1, 2 Re 2, 2 Re 4, 2 Re 3, 2 Re 5), v = (2 Im 1, 2 Im 2, 2 Im 4, -2 Im 3, 2 Im 5);
// first transform: real-input 5-point DFTs of u and of the alternated v;
// products with the spectrum of 11 for the root w11^-1; second transform: the
// GT 5x2 real inverse of length 10; result l goes to x[6^l mod 11].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_rader11.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 11, "RaderStep (p = 11), inner DFT 5 + 5, second transform GT 5x2 (real inverse)", 50, 68, 14, 10) {
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.8090169943749475");
    literal(sinC(2, 5), "0.5877852522924731");
    literal(sinC(1, 5), "0.9510565162951535");
    listRader(11, 10);
    setRealOutputs(realInvRader11(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
