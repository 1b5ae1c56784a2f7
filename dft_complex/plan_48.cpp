// Length 48: GoodThomasStep 3 x 16, the 3-point transforms first.
//   n = (16*n1 + 3*n2) mod 48, k = (16*k1 + 3*k2) mod 48.
//   Sixteen 3-point transforms with root w3^16 = w3 on (x[3 n2], x[3 n2 + 16],
//   x[3 n2 + 32]) (indices mod 48), in the arrangement of the length-3 kernel:
//   the pair sum first, x[3 n2] added last; t = a0 - sigma/2.
//   Three 16-point transforms with root w16^3 on computed values, each a radix-2
//   decimation in frequency CT 2x8 (8 = CT 2x4, 4 = CT 2x2) whose twiddles are
//   powers of w16^3: level 1 w16^(3j), j = 0..7 (w16^6 and w16^2 at two
//   multiplications, the odd powers at four from cos(pi/8), sin(pi/8)),
//   level 2 w16^(6j), level 3 1 and +i, level 4 butterflies.
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 48, "GT 3x16 (3 = Direct(3); 16 = CT 2x8 (8 = CT 2x4 (4 = CT 2x2)), root w16^3)", 148, 636, 5) {
    list3();
    literal(cosC(3, 16), "0.3826834323650898");  // sin(pi/8) = cos(3pi/8)
    literal(sinC(3, 16), "0.9238795325112867");  // cos(pi/8) = sin(3pi/8)
    literal(sqrtHalf(), "0.7071067811865476");
    const Transform sixteen = ct(2, 8, bf(), ct(2, 4, bf(), ct(2, 2, bf(), bf())));
    setOutputs(goodThomas(inputs(), 3, 16, 1, Stage::First, dp(), sixteen));
}

}  // namespace zdt::gen
