// Length 58: GoodThomasStep 2x29 from the output side.  The even-indexed
// spectrum (Re 0, H[2], ..., H[28]) and the odd-indexed one (Re 29, H[31 + 2j]
// read as conj H[27 - 2j], ...) each through the 29-point Rader step with root
// w29^-2 (real_rader29.h: first transform GT 2x7 and the split odd half, second
// transform GT 4x7, every 7-point sum a running sum); then
// x[2 n] = Y0[n] + Y1[n], x[(29 + 2 n) mod 58] = Y0[n] - Y1[n].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_rader29.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 58, "GoodThomasStep 2x29, 29 = RaderStep (g = 2), inner DFT 14 = GT 2x7 and split odd half, second transform GT 4x7",
                  420, 670, 34, 56) {
    list7();
    literal(raderInvM(29), "0.035714285714285712");
    literal(raderSqrtP(29), "0.19232731454051799");
    listRaderPairs(29, 2);
    const RVec Y0 = realInvRader29(2, re0In(), [](int j) { return spectrumH(2 * j); });
    const RVec Y1 = realInvRader29(2, reHalfIn(), [](int j) { return spectrumH((29 + 2 * j) % 58); });
    RVec x(58);
    for (int n = 0; n < 29; ++n) {
        x[2 * n] = Y0[n] + Y1[n];
        x[(29 + 2 * n) % 58] = Y0[n] - Y1[n];
    }
    setRealOutputs(x);
}

}  // namespace zdt::gen
