// Length 25: CT 5x5, both stages of 5-point direct transforms.
//  - Stage 1 reads source samples: Y[n2][0] = (a1 + a2) + x[n2],
//    T1 = (cos(2pi/5) a1 - |cos(4pi/5)| a2) + x[n2], T2 = (x[n2] - |cos(4pi/5)| a1) + cos(2pi/5) a2.
//  - Twiddles w25^(n2*k1): sixteen general ones, e = 16 with the pair of e = 9.
//  - Stage 2 reads computed values: every cosine sum starts with Z[0][k1].
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 25, "CT 5x5", 224, 352, 20) {
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");
    literal(cosC(2, 5), "0.80901699437494745");
    literal(sinC(1, 5), "0.95105651629515353");
    literal(sinC(2, 5), "0.58778525229247314");
    literal(cosC(1, 25), "0.96858316112863108", "0.96858316112863119");  // e = 1
    literal(sinC(1, 25), "0.24868988716485479", "0.24868988716485485");
    literal(cosC(4, 25), "0.53582679497899666");  // e = 4
    literal(sinC(4, 25), "0.84432792550201508");
    literal(cosC(2, 25), "0.87630668004386358");  // e = 2
    literal(sinC(2, 25), "0.48175367410171527", "0.48175367410171532");
    literal(cosC(3, 25), "0.72896862742141155");  // e = 3
    literal(sinC(3, 25), "0.68454710592868873", "0.68454710592868862");
    literal(sinC(8, 25), "0.90482705246601958");  // e = 8
    literal(cosC(8, 25), "0.42577929156507266");
    literal(cosC(6, 25), "0.062790519529313374");  // e = 6
    literal(sinC(6, 25), "0.99802672842827156");
    literal(sinC(12, 25), "0.12533323356430426");  // e = 12
    literal(cosC(12, 25), "0.99211470131447788");
    literal(sinC(9, 25), "0.77051324277578925");  // e = 9, also e = 16
    literal(cosC(9, 25), "0.63742398974868975", "0.63742398974868963");
    setOutputs(cooleyTukey(inputs(), 5, 5, 1, Stage::First, dp(), dp()));
}

}  // namespace zdt::gen
