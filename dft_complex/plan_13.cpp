// Length 13: RaderStep (p = 13, g = 2, r = 1), cyclic convolution of length 12.
//   a[m] = x[2^m mod 13] = x[1, 2, 4, 8, 3, 6, 12, 11, 9, 5, 10, 7]; result l goes to X[2^-l mod 13].
//   First inner transform: GoodThomasStep 4x3 in real-input form, the 4-point rows
//   (CT 2x2, root w4^3 = +i) of (u0, u3, u6, u9), (u4, u7, u10, u1), (u8, u11, u2, u5),
//   then the 3-point transforms (root w3) of the columns k1 = 0, 1, 2.
//   Second inner transform: its transpose, GoodThomasStep 3x4 from the spectrum side,
//   the 3-point transforms (root w3^-1) first, then the real-output 4-point transforms
//   (root w4^-3 = -i).
//   Products: 1/12 at k = 0, the doubled spectrum parts at k = 1..5, sqrt(13)/12 at k = 6;
//   at k = 2 and 4 the doubled imaginary parts are formed already multiplied by sin(pi/3),
//   as sqrt(3)*Im E[k] (folded), so the 3-point transforms of the classes 0 and 2 take them
//   without a multiplication.
#include "plan.h"
#include "rader_13.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 13, "Rader(13), inner DFT 12 = GT 4x3 (4 = CT 2x2), second transform its transpose GT 3x4, folded at k = 2, 4",
                 72, 176, 18) {
    constexpr int p = 13;
    // The constant block, in order.
    literal(cosC(1, 6), "0.5");                 // 1/2
    literal(sinC(1, 6), "0.8660254037844386");  // sin(pi/3)
    literal(raderInvM(p), "0.083333333333333329");
    literal(raderRe2(p, 1, 1), "0.5124953431658732");
    literal(raderIm2(p, 1, 1), "0.31378278210316923");
    literal(raderRe2(p, 1, 2), "0.51652078062348972");
    literal(raderIm2(p, 1, 2), "0.30711137115908277");
    literal(raderRe2(p, 1, 3), "0.57514072947400308");
    literal(raderIm2(p, 1, 3), "0.17413860115213589");
    literal(raderRe2(p, 1, 4), "0.15180597207438773");
    literal(raderIm2(p, 1, 4), "0.58143448294168221");
    literal(raderRe2(p, 1, 5), "0.6004772719326652");
    literal(raderIm2(p, 1, 5), "0.02319821121153658");
    literal(raderSqrtP(p), "0.30046260628866572");
    literal(raderIm3(p, 1, 4), "0.50353703286376661");
    literal(raderRe3(p, 1, 4), "0.13146782826261083");
    literal(raderIm3(p, 1, 2), "0.26596624921483725");
    literal(raderRe3(p, 1, 2), "0.44732011760251111");

setOutputs(raderThirteen(inputs(), 1));
}

}  // namespace zdt::gen
