// Length 17: RaderStep (p = 17, g = 3, r = 1), cyclic convolution of length 16.
//   a[m] = x[3^m mod 17] = x[1, 3, 9, 10, 13, 5, 15, 11, 16, 14, 8, 7, 4, 12, 2, 6];
//   result l goes to X[3^-l mod 17].
//   First inner transform: real radix-2 decimation in frequency of length 16: sums and
//   differences of u[m], u[m+8]; the sums give the even outputs through the real 8-point
//   transform, the differences the odd outputs through (d[c] - i*d[c+4])*w16^c and
//   4-point combinations.
//   Second inner transform: its transpose, split by the parity of the spectrum index
//   into an 8-point even half and an odd half, then v[n] = ev[n] +- od[n].
//   Products: 1/16 at k = 0, the doubled spectrum parts at k = 1..7, sqrt(17)/16 at k = 8.
#include "plan.h"
#include "rader_17.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 17, "Rader(17), inner DFT 16 = real radix-2 DIF 2x8, second transform its transpose", 108, 264, 19) {
    constexpr int p = 17;
    // The constant block, in order.
    literal(sqrtHalf(), "0.70710678118654757");
    literal(cosC(1, 16), "0.92387953251128674");  // cos(pi/8)
    literal(sinC(1, 16), "0.38268343236508978");  // sin(pi/8)
    literal(raderInvM(p), "0.0625");
    literal(raderRe2(p, 1, 1), "0.29065303754661481");
    literal(raderIm2(p, 1, 1), "0.42561227868204898");
    literal(raderIm2(p, 1, 2), "0.34708892776350603");
    literal(raderRe2(p, 1, 2), "0.38099117604477362");
    literal(raderRe2(p, 1, 3), "0.07814056923069293");
    literal(raderIm2(p, 1, 3), "0.50943012419791522");
    literal(raderIm2(p, 1, 4), "0.40623178445333147");
    literal(raderRe2(p, 1, 4), "0.31717619283272513");
    literal(raderIm2(p, 1, 5), "0.50203140509956934");
    literal(raderRe2(p, 1, 5), "0.1165738748337385");
    literal(raderIm2(p, 1, 6), "0.51390208068877441");
    literal(raderRe2(p, 1, 6), "0.039110758925753275");
    literal(raderRe2(p, 1, 7), "0.51036669468398821");
    literal(raderIm2(p, 1, 7), "0.071769331593241892");
    literal(raderSqrtP(p), "0.25769410160110379");

setOutputs(raderSeventeen(inputs(), 1));
}

}  // namespace zdt::gen
