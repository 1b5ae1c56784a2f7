// Length 5: DirectPrimeDFT (p = 5), pairs (1, 4) and (3, 2).
//   X0 = (a1 + a2) + x0; A1 = (c1*a1 - c2*a2) + x0; A2 = (x0 - c2*a1) + c1*a2;
//   B1 = s1*b1 + s2*b2; B2 = s2*b1 - s1*b2.
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 5, "DirectPrimeDFT (p = 5)", 16, 32, 4) {
    list5();
    setOutputs(directPrime(inputs(), 1, Stage::First));
}

}  // namespace zdt::gen
