// Length 38: GoodThomasStep 19 x 2, real form.  The even samples and the odd
// samples from x[19] each through the real forward RaderStep of 19 with root
// w19^2 (the inner transforms of the 19-point kernel, the spectrum of r = 2,
// sin(pi/3) folded into the products of k = 3 and 6 and into the twiddles of
// the second transform); then the butterflies X[2j] = Y0[j] + Y1[j] and
// X[19 - 2j] = conj(Y0[j] - Y1[j]).
#include "constant_listings.h"
#include "real_rader19.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 38, "GoodThomasStep 19x2, the 19-point rows RaderStep with root w19^2", 216, 366, 36) {
    const Const s3 = sinC(1, 3);
    list3();
    literal(cosC(1, 18), "0.93969262078590843");
    literal(sinC(1, 18), "0.34202014332566871");
    literal(cosC(1, 9), "0.76604444311897801");
    literal(sinC(1, 9), "0.64278760968653936");
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.98480775301220802");
    literal(foldedC(s3, cosC(1, 18)), "0.81379768134937369");
    literal(foldedC(s3, sinC(1, 18)), "0.2961981327260238");
    literal(foldedC(s3, cosC(1, 9)), "0.66341394816893839");
    literal(foldedC(s3, sinC(1, 9)), "0.55667039922641937");
    literal(foldedC(s3, cosC(2, 9)), "0.1503837331804353");
    literal(foldedC(s3, sinC(2, 9)), "0.85286853195244317");
    listRader(19, 2, "0.055555555555555552", "0.24216105241892633",
              {{"0.25181241707905544", "0.41371295343434888"},
               {"0.47987884509192957", "0.065453764351668428"},
               {"0.28199561460730238", "0.39375928506743513"},
               {"0.37568683358927524", "0.30565880373748788"},
               {"0.41959321637022173", "0.24188723407956064"},
               {"0.47339199623771822", "0.10231284930367265"},
               {"0.38731098343973219", "0.29078876068637072"},
               {"0.48426160996697393", "0.00765469442644897"}});
    literal(raderRe3(19, 2, 3), "0.24421536600572996");
    literal(raderIm3(19, 2, 3), "0.34100554384439735");
    literal(raderRe3(19, 2, 6), "0.40996949469009136");
    literal(raderIm3(19, 2, 6), "0.088605526630549533");
    negatedAtStore({});
    setHalfSpectrum(realGoodThomas(19, 2, realRader19Step(Rader19OddReading::Conjugated), realButterfly(), bf())(realInputs(), 1));
}

}  // namespace zdt::gen
