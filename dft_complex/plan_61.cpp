// Length 61: RaderStep, g = 2, r = 1 (M = 60, L = 30); a[m] = x[2^m mod 61];
// result l of the second inner transform is X[2^-l mod 61].
// The arrangement of the step: rader_61.h.
#include "plan.h"
#include "rader_61.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 61, "Rader(61), g = 2; first inner DFT 60 = GT 3x5x4 (real input), second inner DFT 60 = "
                     "GT 4x3x5 (real output), 4 = CT 2x2",
                 780, 1616, 66) {
    literal(cosC(1, 3), "0.5");
    literal(sinC(1, 3), "0.8660254037844386");
    literal(cosC(2, 5), "0.8090169943749475");
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");
    literal(sinC(2, 5), "0.5877852522924731");
    literal(sinC(1, 5), "0.9510565162951535");
    literal(raderInvM(61), "0.016666666666666666");
    literal(raderRe2(61, 1, 1), "0.20918808865965802");
    literal(raderIm2(61, 1, 1), "0.15497780918795065");
    literal(raderRe2(61, 1, 2), "0.20457446421174474");
    literal(raderIm2(61, 1, 2), "0.1610188385570314");
    literal(raderRe2(61, 1, 4), "0.035854723233524656");
    literal(raderIm2(61, 1, 4), "0.2578608473569129");
    literal(raderRe2(61, 1, 20), "0.005558934851007752");
    literal(raderIm2(61, 1, 20), "0.2602823006297202");
    literal(raderRe2(61, 1, 29), "0.1192479770652986");
    literal(raderIm2(61, 1, 29), "0.2314253610640195");
    literal(raderSqrtP(61), "0.13017082793177756");
    setOutputs(raderSixtyOne(inputs(), 1));
}

}  // namespace zdt::gen
