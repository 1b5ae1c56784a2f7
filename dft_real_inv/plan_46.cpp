// Length 46: GoodThomasStep 2x23 from the output side, the 23-point Rader
// steps with root w23^2 of the even and of the odd frequencies, then 23
// butterflies.
#include "real_inverse_46.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 46, "GoodThomasStep 2x23, the 23 by RaderStep with root w23^2 (real inverse)", 484, 614, 32, 44) {
    const char* cs[5][2] = {{"0.8412535328311812", "0.5406408174555976"},
                            {"0.41541501300188644", "0.9096319953545183"},
                            {"0.14231483827328514", "0.9898214418809327"},
                            {"0.6548607339452851", "0.7557495743542583"},
                            {"0.9594929736144974", "0.28173255684142967"}};
    for (int q = 1; q <= 5; ++q) literal(cosC(q, 11), cs[q - 1][0]);
    for (int q = 1; q <= 5; ++q) literal(sinC(q, 11), cs[q - 1][1]);
    literal(raderInvM(23), "0.045454545454545456");
    const char* b[10][2] = {{"0.17418154463549565", "0.39967916400094217"},
                            {"0.41301011455623665", "0.1396613400420585"},
                            {"0.2936565344532715", "0.3222553093449257"},
                            {"0.07284077652875139", "0.42985679697172136"},
                            {"0.4166015292602189", "0.12855275355334156"},
                            {"0.2732012886111602", "0.3397700700904962"},
                            {"0.18636627460459212", "0.3941449686576057"},
                            {"0.4322477411542684", "0.05696081894716527"},
                            {"0.4075964682115579", "0.15475065017493012"},
                            {"0.40065815943044064", "0.1719176660785936"}};
    for (int k = 1; k <= 10; ++k) {
        literal(raderRe2(23, 21, k), b[k - 1][0]);
        literal(raderIm2(23, 21, k), b[k - 1][1]);
    }
    literal(raderSqrtP(23), "0.21799234196875997");
    setRealOutputs(realInverse46(spectrumH));
}

}  // namespace zdt::gen
