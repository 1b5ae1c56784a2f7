// Length 50: GoodThomasStep 25 x 2, the 25-point factors first.
//   n = (2*n1 + 25*n2) mod 50, k = (2*k1 + 25*k2) mod 50.
//   Two 25-point factors with root w25^2, on x[0], x[2], ..., x[48] and on
//   x[25], x[27], ..., x[49], x[1], ..., x[23]; each a CT 5x5 with root w25^2:
//   5-point transforms (root w5^2) on the classes v[c + 5q], twiddles
//   w25^(2 c j), 5-point transforms across the classes; then 25 butterflies,
//   X[2 k1] = V0[k1] + V1[k1], X[(2 k1 + 25) mod 50] = V0[k1] - V1[k1].
//   The three-term sums of a 5-point transform: on source samples
//   T[0] = (s1 + s2) + t0 and A1 = (c1 s1 - c2 s2) + t0; on computed values
//   T[0] = (t0 + s1) + s2 and A1 = (t0 + c1 s1) - c2 s2; in both
//   A2 = (t0 - c2 s1) + c1 s2 (c1 = cos(2pi/5), c2 = |cos(4pi/5)|).
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 50, "GT 25x2 (25 = CT 5x5, root w25^2)", 448, 804, 20) {
    literal(cosC(2, 5), "0.8090169943749475");                        // cos(pi/5)
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");  // cos(2pi/5)
    literal(sinC(2, 5), "0.5877852522924731");                        // sin(pi/5)
    literal(sinC(1, 5), "0.9510565162951535");                        // sin(2pi/5)
    literal(cosC(2, 25), "0.8763066800438636");
    literal(sinC(2, 25), "0.48175367410171527", "0.4817536741017153");
    literal(sinC(8, 25), "0.9048270524660196");
    literal(cosC(8, 25), "0.42577929156507266");
    literal(cosC(4, 25), "0.5358267949789967");
    literal(sinC(4, 25), "0.8443279255020151");
    literal(cosC(6, 25), "0.06279051952931337");
    literal(sinC(6, 25), "0.9980267284282716");
    literal(cosC(16, 25), "0.6374239897486897", "0.6374239897486896");
    literal(sinC(16, 25), "0.7705132427757893");
    literal(sinC(12, 25), "0.12533323356430426");
    literal(cosC(12, 25), "0.9921147013144779");
    literal(cosC(24, 25), "0.9685831611286311", "0.9685831611286312");
    literal(sinC(24, 25), "0.2486898871648548", "0.24868988716485485");
    literal(cosC(18, 25), "0.18738131458572463", "0.1873813145857246");
    literal(sinC(18, 25), "0.9822872507286887");
    setOutputs(goodThomas(inputs(), 25, 2, 1, Stage::First, ct(5, 5, dp(), dp()), bf()));
}

}  // namespace zdt::gen
