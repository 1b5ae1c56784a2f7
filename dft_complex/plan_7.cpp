// Length 7: DirectPrimeDFT (p = 7), pairs (1, 6), (5, 2), (4, 3).
//   X0 = ((a1 + a2) + a3) + x0; A1 = ((c1*a1 - c2*a2) - c3*a3) + x0;
//   A2 = ((x0 - c2*a1) - c3*a2) + c1*a3; A3 = ((x0 - c3*a1) + c1*a2) - c2*a3;
//   B1 = (s1*b1 + s2*b2) + s3*b3; B2 = (s2*b1 - s3*b2) - s1*b3;
//   Im B3 = (s3*Im b1 - s1*Im b2) + s2*Im b3, Re B3 = (s3*Re b1 + s2*Re b3) - s1*Re b2.
// Every sum follows from the association rules of the direct transform
// (first positive term first), with b_j = x_j - x_(7-j).
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 7, "DirectPrimeDFT (p = 7)", 36, 60, 6) {
    list7();
    setOutputs(directPrime(inputs(), 1, Stage::First));
}

}  // namespace zdt::gen
