// Length 62: GoodThomasStep 2x31 from the output side.  The even-indexed
// spectrum (Re 0, H[2], ..., H[30]) and the odd-indexed one (Re 31, H[33 + 2j]
// read as conj H[29 - 2j], ...) each through the 31-point Rader step with root
// w31^-2 (g = 3; first transform the real-input 15-point DFTs, Good-Thomas 3x5,
// of the real parts and of the alternated imaginary parts; second transform
// the butterflies, then two real inverses of length 15, Good-Thomas 3x5); then
// x[2 n] = E[n] + O[n], x[(31 + 2 n) mod 62] = E[n] - O[n].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_rader31.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 62, "GoodThomasStep 2x31, 31 = RaderStep (g = 3), inner 15 = GT 3x5, second transform GT 2x15",
                  388, 694, 36, 60) {
    list3();
    list5();
    literal(raderInvM(31), "0.03333333333333333");
    const char* b[14][2] = {{"0.15196895108646355", "0.3386491040641593"},
                            {"0.29980901846811486", "0.21884316352804659"},
                            {"0.3706718127322113", "0.019498333867134416"},
                            {"0.3665614991633792", "0.05839901633481273"},
                            {"0.26685240283098827", "0.2580069240952765"},
                            {"0.2970284107916672", "0.2226025627892778"},
                            {"0.24280988331200667", "0.2807510255436077"},
                            {"0.35531525594489755", "0.1073724670043011"},
                            {"0.37108682864596165", "0.008505491359144194"},
                            {"0.3417205692768941", "0.1449304326594425"},
                            {"0.06530829340975558", "0.36539376648991023"},
                            {"0.35709323166839874", "0.10130252550848416"},
                            {"0.16747824020401147", "0.3312534027537607"},
                            {"0.2485676599132395", "0.2756662769056707"}};
    for (int k = 1; k <= 14; ++k) {
        literal(raderRe2(31, 29, k), b[k - 1][0]);
        literal(raderIm2(31, 29, k), b[k - 1][1]);
    }
    literal(raderSqrtP(31), "0.1855921454276674");
    setRealOutputs(realInverse62(spectrumH));
}

}  // namespace zdt::gen
