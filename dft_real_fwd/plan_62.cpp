// Length 62: GoodThomasStep 31 x 2, real form.  The even samples x[2 n1] and
// the odd samples x[(2 n1 + 31) mod 62] each through the 31-point RaderStep
// with root w31^2 (the arrangement of the 31-point plan, with the spectrum of
// w31^2), then the butterflies of the two half spectra.  Output
// (2 k1 + 31 k2) mod 62, conjugated above 31.
#include "constant_listings.h"
#include "real_rader31.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 62, "GoodThomasStep 31x2, the 31-point rows RaderStep with root w31^2", 384, 694, 40) {
    list3();
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.8090169943749475");
    literal(sinC(2, 5), "0.5877852522924731");
    literal(sinC(1, 5), "0.9510565162951535");
    literal(raderInvM(31), "0.03333333333333333");
    listRaderPairs(31, 2,
                   {{"0.15196895108646355", "0.3386491040641593"},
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
                    {"0.2485676599132395", "0.2756662769056707"}},
                   {2, 3, 5, 12, 13});
    literal(raderSqrtP(31), "0.1855921454276674");
    literal(raderIm3(31, 2, 10), "0.12551343646454707");
    literal(raderRe3(31, 2, 10), "0.2959386939894704");
    literal(raderRe3(31, 2, 5), "0.23110095991255428");
    literal(raderIm3(31, 2, 5), "0.2234405506187928");
    negatedAtStore({});
    setHalfSpectrum(realGoodThomas(31, 2, realRader31, realButterfly(), bf())(realInputs(), 1));
}

}  // namespace zdt::gen
