// Length 34: GoodThomasStep 2x17 from the output side.  The even frequencies
// (Re 0, H[2], .., H[16]) and the odd frequencies (Re 17, conj H[15], .., conj H[1])
// each go through the Rader step of 17 with root w17^2 (the spectrum of 17 for
// the root w17^-2); Im 16, Im 4 (column 0) and Im 1, Im 13 (column 1) are read
// undoubled and multiplied by sqrt(2); then real 2-point transforms write
// x[2 nb] and x[(17 + 2 nb) mod 34].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_good_thomas.h"
#include "real_rader17.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 34, "GoodThomasStep 2x17, the 17 by RaderStep with root w17^2 (real inverse), Im 1, 4, 13, 16 folded",
                  108, 266, 20, 28) {
    literal(sqrtHalf(), "0.7071067811865476");
    literal(sqrt2Folded(), "1.4142135623730951");
    literal(cosC(1, 16), "0.9238795325112867");
    literal(sinC(1, 16), "0.3826834323650898");
    listRader(17, 15);
    int column = 0;
    StageTransforms spectrumStage;
    spectrumStage.realOut = [&column](int p, int r, const CVec& hv) {
        const int ka = column++;
        // Value j of the column is H[(17 ka + 2 j) mod 34].
        auto index = [ka](int j) {
            int k = (17 * ka + 2 * j) % 34;
            return 2 * k < 34 ? std::make_pair(k, false) : std::make_pair(34 - k, true);
        };
        auto step = [&index](int rr, Real X0, const SpectrumFn& H) {
            return realInvRader17(rr, X0, H, realInvRader17Omega(index));
        };
        return realInvPrimeFactor(step, p, r, hv);
    };
    setRealOutputs(realInvGoodThomas(2, 17, false, spectrumStage));
}

}  // namespace zdt::gen
