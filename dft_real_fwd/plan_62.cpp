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
    listRaderPairs(31, 2, {2, 3, 5, 12, 13});
    literal(raderSqrtP(31), "0.1855921454276674");
    literal(raderIm3(31, 2, 10), "0.12551343646454707");
    literal(raderRe3(31, 2, 10), "0.2959386939894704");
    literal(raderRe3(31, 2, 5), "0.23110095991255428");
    literal(raderIm3(31, 2, 5), "0.2234405506187928");
    negatedAtStore({});
    setHalfSpectrum(realGoodThomas(31, 2, realRader31, realButterfly(), bf())(realInputs(), 1));
}

}  // namespace zdt::gen
