// Length 38: GoodThomasStep 19x2 from the output side.  2-point transforms of
// the columns (Re 0, Re 19), (H[2], conj H[17]), .., (H[18], conj H[1]); then on the
// sums and on the differences the Rader step of 19 with root w19^2 (the spectrum
// of 19 for the root w19^-2), writing x[(2 m + 19 nb) mod 38].
#include "constant_listings.h"
#include "real_inverse_good_thomas.h"
#include "real_rader19.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 38, "GoodThomasStep 19x2, the 19 by RaderStep with root w19^2 (real inverse)", 220, 366, 30, 36) {
    const Const t = sinC(1, 3);
    list3();
    list9();
    literal(raderInvM(19), "0.05555555555555555");
    const char* b[8][2] = {{"0.25181241707905544", "0.4137129534343489"},
                           {"0.4798788450919296", "0.06545376435166843"},
                           {"0.2819956146073024", "0.3937592850674351"},
                           {"0.37568683358927524", "0.3056588037374879"},
                           {"0.41959321637022173", "0.24188723407956064"},
                           {"0.4733919962377182", "0.10231284930367265"},
                           {"0.3873109834397322", "0.2907887606863707"},
                           {"0.4842616099669739", "0.00765469442644897"}};
    for (int k = 1; k <= 8; ++k) {
        literal(raderRe2(19, 17, k), b[k - 1][0]);
        literal(raderIm2(19, 17, k), b[k - 1][1]);
    }
    literal(raderSqrtP(19), "0.24216105241892633");
    literal(foldedC(t, sinC(2, 9)), "0.8528685319524432");
    literal(foldedC(t, cosC(2, 9)), "0.1503837331804353");
    literal(foldedC(t, sinC(4, 9)), "0.2961981327260238");
    literal(foldedC(t, cosC(4, 9)), "0.8137976813493737");
    StageTransforms out;
    out.realOut = [](int p, int r, const CVec& hv) { return realInvPrimeFactor(realInvRader19, p, r, hv); };
    setRealOutputs(realInvGoodThomas(19, 2, false, {}, out));
}

}  // namespace zdt::gen
