// Length 3: DirectPrimeDFT (p = 3).
//   a = x1 + x2, b = x1 - x2; X0 = x0 + a; t = x0 - 0.5*a; u = sin(2pi/3)*b;
//   X1 = (Re t + Im u, Im t - Re u); X2 = (Re t - Im u, Im t + Re u).
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 3, "DirectPrimeDFT (p = 3)", 4, 12, 2) {
    list3();
    setOutputs(directPrime(inputs(), 1, Stage::First));
}

}  // namespace zdt::gen
