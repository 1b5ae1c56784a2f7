// Length 58: GoodThomasStep 29x2, n = (2 n1 + 29 n2) mod 58 on input and
// k = (2 k1 + 29 k2) mod 58 on output: two 29-point blocks with root w29^2
// (the even and the odd samples), then 29 butterflies (block 0 minus block 1).
//
// The 29-point block: RaderStep, g = 2, r = 2 (M = 28, L = 14); a[m] = y[2^m];
// result l of the second inner transform is Y[2^-l mod 29].
//   First inner transform (real input), GT 4x7, the 4-point transforms first:
//     u[m1] = v[(7 m1 + 4 m2) mod 28], CT 2x2 with root w4^3 = +i
//     (U0 = s + s', U2 = s - s', U1 = d + i d'); then 7-point transforms with
//     root w7^4 of the classes k1 = 0, 2 (real) and k1 = 1 (complex);
//     V[(7 k1 + 4 k2) mod 28], conjugated above 14.
//   Products by the spectrum of 29 for w29^2 (E[14] = -(sqrt29/28) P[14]).
//   Second inner transform (real output), GT 4x7, the 4-point transforms
//     first on the classes of k modulo 7 (root -i), then the real-output
//     7-point transforms with root e^(+2 pi i 4/7); output (7 l1 + 4 l2) mod 28.
// Every sum of more than two terms is accumulated from the left in pair
// order, except in the first inner transform: S(1) of the real classes and
// the sine sum of the real parts for k2 = 1 in the complex class take the
// pairs 1, 3, 2, and the cosine sum of the imaginary parts for k2 = 2 in the
// complex class takes 2, 1, 3: the 29-point arrangement of rader_29.h with
// its sums `FromTheLeft` (its default, from the first positive term, is
// another association).
#include "constant_listings.h"
#include "plan.h"
#include "rader_29.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 58, "GT 29x2 (29 = Rader(29), g = 2, root w29^2; inner DFT 28 = GT 4x7 both ways, "
                     "4 = CT 2x2 first, 7 = Direct(7)); 2 = Butterfly",
                 792, 1428, 34) {
    list7();
    listRader(29, 2, SingleCopies::Listed);
    setOutputs(goodThomas(inputs(), 29, 2, 1, Stage::First, rader29(Rader29Sums::FromTheLeft), bf()));
}

}  // namespace zdt::gen
