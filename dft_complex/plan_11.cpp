// Length 11: RaderStep (p = 11, g = 2, r = 1), cyclic convolution of length 10.
//   a[m] = x[2^m mod 11] = x[1, 2, 4, 8, 5, 10, 9, 7, 3, 6]; result l goes to X[2^-l mod 11].
//   First inner transform (real and imaginary parts of a alike): GoodThomasStep 5x2 in
//   real-input form, the 5-point rows with root w5^2 on (u0, u2, u4, u6, u8) and
//   (u5, u7, u9, u1, u3), then the two-point combination across the rows.
//   Second inner transform: its transpose, GoodThomasStep 2x5 from the spectrum side,
//   the two-point step first, then the real-output 5-point transforms with root w5^-2.
//   Products: 1/10 at k = 0, the doubled spectrum parts at k = 1..4, sqrt(11)/10 at k = 5.
#include "plan.h"
#include "rader_11.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 11, "Rader(11), inner DFT 10 = GT 5x2 (5-point rows, root w5^2), second transform its transpose GT 2x5",
                 100, 156, 14) {
    constexpr int p = 11;
    // The constant block, in order.
    literal(cosC(1, 10), "0.80901699437494745");  // cos(pi/5)
    literal(cosC(1, 5), "0.30901699437494745");   // cos(2pi/5)
    literal(sinC(1, 10), "0.58778525229247314");  // sin(pi/5)
    literal(sinC(1, 5), "0.95105651629515353");   // sin(2pi/5)
    literal(raderInvM(p), "0.10000000000000001");
    literal(raderRe2(p, 1, 1), "0.19106037559687397");
    literal(raderIm2(p, 1, 1), "0.63521329715047803");
    literal(raderIm2(p, 1, 2), "0.40253931255148939");
    literal(raderRe2(p, 1, 2), "0.52722111286496698");
    literal(raderRe2(p, 1, 3), "0.50825560494310029");
    literal(raderIm2(p, 1, 3), "0.42623495873042039");
    literal(raderIm2(p, 1, 4), "0.51824430070857552");
    literal(raderRe2(p, 1, 4), "0.4140324199662142");
    literal(raderSqrtP(p), "0.33166247903554003");

    setOutputs(raderEleven(inputs(), 1, Stage::First));
}

}  // namespace zdt::gen
