// Length 57: GoodThomasStep 3x19 from the spectrum side.  3-point transforms
// with root 1 of the columns k = 19 k1 + 3 k2 (column 0 real-output with Im 19
// read undoubled into sqrt(3), columns 1..9 complex); then for each n1 the
// 19-point Rader step with root w19^-3 (real_rader19.h) of the half spectrum
// Y[n1, 0..9], writing x[(19 n1 + 3 n2) mod 57].
#include "constant_listings.h"
#include "folded_nine_point.h"
#include "real_inv.h"
#include "real_rader19.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 57, "GoodThomasStep 3x19, 19 = RaderStep (g = 2), inner DFT 18 = 9 (CT 3x3) and odd half, second transform GT 2x9 folded",
                  368, 604, 31, 55) {
    const Const t = sinC(1, 3);
    literal(cosC(1, 3), "0.5");
    literal(sqrt3Folded(), "1.7320508075688772");
    literal(t, "0.8660254037844386");
    literal(cosC(1, 9), "0.76604444311897801");
    literal(sinC(1, 9), "0.64278760968653936");
    listNinePointFolded();
    literal(raderInvM(19), "0.055555555555555552");
    const char* b[8][2] = {{"0.48419213608836237", "0.011219473461650014"},
                           {"0.18325479984409965", "0.44831415276418257"},
                           {"0.28199561460730238", "0.39375928506743513"},
                           {"0.076864872132388795", "0.4781837436243932"},
                           {"0.00031611862105835052", "0.48432200167201289"},
                           {"0.47339199623771822", "0.10231284930367265"},
                           {"0.44548594560925681", "0.19002677048035674"},
                           {"0.23550164515197497", "0.42321020352217542"}};
    for (int k = 1; k <= 8; ++k) {
        literal(raderRe2(19, 16, k), b[k - 1][0]);
        literal(raderIm2(19, 16, k), b[k - 1][1]);
    }
    literal(raderSqrtP(19), "0.24216105241892633");
    // 3-point stage: Y[n1][k2].
    std::vector<CVec> Y(3, CVec(10));
    {
        const RVec y = realInvFolded3(1, re0In(), 19, false);
        for (int n1 = 0; n1 < 3; ++n1) Y[n1][0] = realC(y[n1]);
    }
    for (int k2 = 1; k2 <= 9; ++k2) {
        const CVec y = complexInv3(1, spectrumH(3 * k2), spectrumH(19 + 3 * k2), spectrumH(38 + 3 * k2));
        for (int n1 = 0; n1 < 3; ++n1) Y[n1][k2] = y[n1];
    }
    RVec x(57);
    for (int n1 = 0; n1 < 3; ++n1) {
        const CVec& col = Y[n1];
        const RVec z = realInvRader19(3, col[0].re, [&col](int c) { return c <= 9 ? col[c] : conj(col[19 - c]); });
        for (int n2 = 0; n2 < 19; ++n2) x[(19 * n1 + 3 * n2) % 57] = z[n2];
    }
    setRealOutputs(x);
}

}  // namespace zdt::gen
