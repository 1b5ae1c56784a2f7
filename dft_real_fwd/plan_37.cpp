// Length 37: the real forward RaderStep, p = 37, g = 2, r = 1 (M = 36, L = 18),
// first transform GT 4 x 9 (9 = CT 3 x 3), second transform split into the real
// inverse of length 18 and the odd-frequency part, both through folded 9-point
// syntheses (see real_rader37.h).
#include "constant_listings.h"
#include "real_rader37.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 37, "RaderStep (p = 37, g = 2), first transform GT 4x9 (9 = CT 3x3), second transform GT 9x2 and the odd frequencies", 228, 400, 52) {
    const Const s3 = sinC(1, 3);
    list3();
    literal(cosC(1, 18), "0.9396926207859084");
    literal(sinC(1, 18), "0.3420201433256687");
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.984807753012208");
    literal(foldedC(s3, cosC(1, 3)), "0.4330127018922193");
    literal(foldedC(s3, s3), "0.7499999999999999");
    literal(foldedC(s3, cosC(1, 18)), "0.8137976813493737");
    literal(foldedC(s3, sinC(1, 18)), "0.2961981327260238");
    literal(foldedC(s3, cosC(1, 9)), "0.6634139481689384");
    literal(foldedC(s3, sinC(1, 9)), "0.5566703992264194");
    literal(foldedC(s3, cosC(2, 9)), "0.1503837331804353");
    literal(foldedC(s3, sinC(2, 9)), "0.8528685319524432");
    literal(raderInvM(37), "0.027777777777777776");
    literal(raderSqrtP(37), "0.1689656258416172");
    listRaderPairs(37, 1);
    negatedAtStore({});
    setHalfSpectrum(realRader37(realInputs()));
}

}  // namespace zdt::gen
