// Length 36: GoodThomasStep 9x4, the 9-point transforms first.
//   n = (4*n1 + 9*n2) mod 36 on input, k = (4*k1 + 9*k2) mod 36 on output.
//   Stage 1: four 9-point transforms with root w9^4, one per input residue
//            class mod 4, each CT 3x3: 3-point transforms (root w3) on the
//            elements 12 apart in x, twiddles w9^4, w9^8, w9^8, w9^7 (four
//            multiplications each), 3-point transforms across the classes.
//   Stage 2: nine 4-point transforms with root w4 (CT 2x2), no multiplication.
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 36, "GT 9x4 (9 = CT 3x3, root w9^4; 4 = CT 2x2)", 160, 464, 8) {
    list3();
    literal(sinC(4, 9), "0.3420201433256687");                         // sin(8pi/9)
    literal(cosC(4, 9), "0.9396926207859084");                         // -cos(8pi/9)
    literal(cosC(1, 9), "0.766044443118978", "0.7660444431189781");    // cos(2pi/9)
    literal(sinC(1, 9), "0.6427876096865394", "0.6427876096865393");   // sin(2pi/9)
    literal(cosC(2, 9), "0.17364817766693036", "0.17364817766693033"); // cos(4pi/9)
    literal(sinC(2, 9), "0.984807753012208");                          // sin(4pi/9)
    setOutputs(goodThomas(inputs(), 9, 4, 1, Stage::First, ct(3, 3, dp(), dp()), ct(2, 2, bf(), bf())));
}

}  // namespace zdt::gen
