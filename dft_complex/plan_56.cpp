// Length 56: GoodThomasStep 7 x 8, the 7-point transforms first, no twiddles.
//   n = (8*n1 + 7*n2) mod 56, k = (8*k1 + 7*k2) mod 56.
//   Eight 7-point transforms with root w7^8 = w7 on source samples, in the
//   arrangement of the length-7 kernel (pairs (1, 6), (5, 2), (4, 3); the
//   cosine sums with a positive first coefficient take u[0] last, the others
//   start from it; each sine sum from its first positive term, so that
//   Re B3 = (S3 Re b1 - S2 Re b3) + S1 Re b2).
//   Seven 8-point transforms with root w8^7 = (1 + i)/sqrt2, CT 2x4: butterflies
//   on (v[n], v[n + 4]), twiddles (1 + i)/sqrt2, +i, (-1 + i)/sqrt2 on the
//   differences, then two 4-point transforms CT 2x2 with root +i.
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 56, "GT 7x8 (8 = CT 2x4 (4 = CT 2x2))", 316, 844, 7) {
    literal(cosC(1, 7), "0.62348980185873348");
    literal(cosC(2, 7), "0.22252093395631439");
    literal(cosC(3, 7), "0.90096886790241915");
    literal(sinC(1, 7), "0.78183148246802980");
    literal(sinC(2, 7), "0.97492791218182362");
    literal(sinC(3, 7), "0.43388373911755812");
    literal(sqrtHalf(), "0.70710678118654757");
    setOutputs(goodThomas(inputs(), 7, 8, 1, Stage::First, dp(), ct(2, 4, bf(), ct(2, 2, bf(), bf()))));
}

}  // namespace zdt::gen
