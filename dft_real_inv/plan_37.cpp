// Length 37: RaderStep (g = 2, M = 36) in real inverse form with the spectrum
// of 37 for the root w37^-1: the even frequencies by the real forward length-18
// arrangement, the odd ones by the odd-frequency transform of length 18; the
// products; the second transform GT 4x9 in the forward direction.
#include "constant_listings.h"
#include "real_rader37.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 37, "RaderStep (p = 37), first transform GT 2x9 and the odd-frequency 6x3, second GT 4x9 (real inverse)",
                  236, 402, 52, 36) {
    const Const t = sinC(1, 3);
    list3();
    list9();
    literal(raderInvM(37), "0.027777777777777776");
    listRaderPairs37(36);
    literal(raderSqrtP(37), "0.1689656258416172");
    literal(raderIm3(37, 36, 12), "0.2721588822107601");
    literal(raderRe3(37, 36, 12), "0.10759967928361922");
    literal(foldedC(t, sinC(4, 9)), "0.2961981327260238");
    literal(foldedC(t, cosC(4, 9)), "0.8137976813493737");
    literal(foldedC(t, cosC(1, 9)), "0.6634139481689384");
    literal(foldedC(t, sinC(1, 9)), "0.5566703992264194");
    literal(raderIm3(37, 36, 6), "0.284990680667506");
    literal(raderRe3(37, 36, 6), "0.06654667595620217");
    setRealOutputs(realInvRader37(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
