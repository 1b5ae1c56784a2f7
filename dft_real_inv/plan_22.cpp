// Length 22: GoodThomasStep 2x11 from the output side.  The even frequencies
// (Re 0, H[2], .., H[10]) and the odd frequencies (Re 11, conj H[9], .., conj H[1])
// each go through the Rader step of 11 with root w11^2 (the spectrum of 11 for
// the root w11^-2); then real 2-point transforms write x[2 nb] and x[(11 + 2 nb) mod 22].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_good_thomas.h"
#include "real_rader11.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 22, "GoodThomasStep 2x11, the 11 by RaderStep with root w11^2 (real inverse)", 100, 158, 14, 20) {
    list5();
    listRader(11, 9);
    StageTransforms spectrumStage;
    spectrumStage.realOut = [](int p, int r, const CVec& hv) { return realInvPrimeFactor(realInvRader11, p, r, hv); };
    setRealOutputs(realInvGoodThomas(2, 11, false, spectrumStage));
}

}  // namespace zdt::gen
