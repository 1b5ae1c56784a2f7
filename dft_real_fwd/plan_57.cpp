// Length 57: GoodThomasStep 19 x 3, real form.  The classes x[(3 j + 19 c) mod 57]
// (c = 0, 1, 2) through the real 19-point RaderStep with root w19^3 (the
// spectrum of r = 3; input order and output map those of the root w19), whose
// second transform runs with the kernel w18^(k l); the columns k1 = 0..9
// through the 3-point DirectPrimeDFT with root w3 (column 0 real, the others
// complex).  Output k = (3 k1 + 19 h) mod 57, conjugated above 28.
#include "constant_listings.h"
#include "real_rader19.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 57, "GoodThomasStep 19x3, the 19-point factor RaderStep with root w19^3", 362, 604, 36) {
    const Const s3 = sinC(1, 3);
    literal(cosC(1, 3), "0.5");
    literal(s3, "0.8660254037844386");
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.984807753012208");
    literal(sinC(1, 18), "0.3420201433256687");
    literal(cosC(1, 18), "0.9396926207859084");
    literal(raderInvM(19), "0.05555555555555555");
    listRaderPairs(19, 3,
                   {{"0.48419213608836237", "0.011219473461650014"},
                    {"0.18325479984409965", "0.44831415276418257"},
                    {"0.2819956146073024", "0.3937592850674351"},
                    {"0.0768648721323888", "0.4781837436243932"},
                    {"0.0003161186210583505", "0.4843220016720129"},
                    {"0.4733919962377182", "0.10231284930367265"},
                    {"0.4454859456092568", "0.19002677048035674"},
                    {"0.23550164515197497", "0.4232102035221754"}},
                   {2, 3});
    literal(raderSqrtP(19), "0.24216105241892633");
    literal(raderRe3(19, 3, 6), "0.40996949469009136");
    literal(raderIm3(19, 3, 6), "0.08860552663054953");
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    literal(foldedC(s3, sinC(1, 9)), "0.5566703992264194");
    literal(foldedC(s3, cosC(1, 9)), "0.6634139481689384");
    literal(foldedC(s3, cosC(2, 9)), "0.1503837331804353");
    literal(foldedC(s3, sinC(2, 9)), "0.8528685319524432");
    literal(raderRe3(19, 3, 3), "0.24421536600572996");
    literal(raderIm3(19, 3, 3), "0.34100554384439735");
    literal(foldedC(s3, cosC(1, 18)), "0.8137976813493737");
    literal(foldedC(s3, sinC(1, 18)), "0.2961981327260238");
    negatedAtStore({});
    setHalfSpectrum(realGoodThomas(19, 3, realRader19Step(Rader19OddReading::Reversed), realPrime(), complexPrime())(realInputs(), 1));
}

}  // namespace zdt::gen
