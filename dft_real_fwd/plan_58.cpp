// Length 58: GoodThomasStep 2 x 29, real form.  Butterflies x[2n] +- x[(2n + 29) mod 58]
// for n = 0..28; the sums and the differences each through the real 29-point
// RaderStep with root w29^2 (the spectrum of r = 2; input order and output map
// those of the root w29).  The sums give X0, X2, ..., X28, the differences X29
// and the conjugates X27, X25, ..., X1.
#include "real_rader29.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 58, "GoodThomasStep 2x29, the 29-point factor RaderStep with root w29^2", 420, 670, 34) {
    literal(cosC(3, 7), "0.9009688679024191");
    literal(cosC(1, 7), "0.6234898018587335");
    literal(cosC(2, 7), "0.2225209339563144");
    literal(sinC(3, 7), "0.4338837391175581");
    literal(sinC(1, 7), "0.7818314824680298");
    literal(sinC(2, 7), "0.9749279121818236");
    literal(raderInvM(29), "0.03571428571428571");
    const char* re[13] = {"0.2104429024827267",  "0.3298297662985413",   "0.384463442096457",
                          "0.3609030660383976",  "0.13150502224471183",  "0.38084126020120657",
                          "0.3777140697119294",  "0.2786653006997481",   "0.3603875070846735",
                          "0.2987602224736464",  "0.019970959548377194", "0.08413784916151361",
                          "0.18008605375739928"};
    const char* im[13] = {"0.3219828698364479",  "0.19791793485411824", "0.012126226322052493",
                          "0.1330720128259635",  "0.36147698792300353", "0.054028864524680344",
                          "0.07274108340629194", "0.26515058713755163", "0.13446199615788765",
                          "0.24228395147216553", "0.3841358411398062",  "0.3753398540149231",
                          "0.3398943908268515"};
    for (int k = 1; k <= 13; ++k) {
        if (k == 5 || k == 9) {
            literal(raderIm2(29, 2, k), im[k - 1]);
            literal(raderRe2(29, 2, k), re[k - 1]);
        } else {
            literal(raderRe2(29, 2, k), re[k - 1]);
            literal(raderIm2(29, 2, k), im[k - 1]);
        }
    }
    literal(raderSqrtP(29), "0.192327314540518");
    negatedAtStore({});
    setHalfSpectrum(realGoodThomas(2, 29, realButterfly(), realRader29, bf())(realInputs(), 1));
}

}  // namespace zdt::gen
