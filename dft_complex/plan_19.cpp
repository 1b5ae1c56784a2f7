// Length 19: RaderStep (p = 19, g = 2, r = 1), cyclic convolution of length 18.
//   a[m] = x[2^m mod 19] = x[1, 2, 4, 8, 16, 13, 7, 14, 9, 18, 17, 15, 11, 3, 6, 12, 5, 10].
//   First inner transform: GoodThomasStep 2x9 in real-input form: butterflies on
//   (u[2m], u[2m+9]), then the 9-point transforms with root w9^2 (CT 3x3) of the sums and
//   of the differences.
//   Second inner transform, in the conjugated reading: it receives conj E, conj F, and its
//   result n goes to X[2^n mod 19].  Also GoodThomasStep 2x9 with the two-point step first,
//   then the real-output 9-point transforms with root rho = e^(+2pi i*2/9), CT 3x3 on the
//   spectrum side; the sqrt(3)/2 of their last 3-point stage is folded into the
//   twiddles w9^(-2) and w9^(-4), so Im W[1], Im W[2] themselves are never formed.
//   Products: 1/18 at k = 0, the doubled spectrum parts at k = 1..8, sqrt(19)/18 at k = 9.
#include "plan.h"
#include "rader_19.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 19, "Rader(19), inner DFT 18 = GT 2x9 (9 = CT 3x3), conjugated second transform with folded twiddles",
                 220, 364, 28) {
    constexpr int p = 19;
    // The constant block, in order (the second value is the single-precision kernel's copy
    // where it differs).
    const Const half = cosC(1, 6), s3 = sinC(1, 6);  // 1/2, sin(pi/3)
    const Const c2 = cosC(2, 9), s2 = sinC(2, 9);    // cos(4pi/9), sin(4pi/9)
    const Const s4 = sinC(4, 9), c4 = cosC(4, 9);    // sin(8pi/9), |cos(8pi/9)|
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    literal(c2, "0.17364817766693036", "0.17364817766693033");
    literal(s2, "0.984807753012208");
    literal(s4, "0.3420201433256687");
    literal(c4, "0.9396926207859084");
    literal(raderInvM(p), "0.05555555555555555");
    literal(raderRe2(p, 1, 1), "0.0951281065221501", "0.09512810652215013");
    literal(raderIm2(p, 1, 1), "0.47488792844636335");
    literal(raderIm2(p, 1, 2), "0.35860066823859316");
    literal(raderRe2(p, 1, 2), "0.32553565392043055", "0.3255356539204306");
    literal(raderRe2(p, 1, 3), "0.4820033511480486", "0.4820033511480485");
    literal(raderIm2(p, 1, 3), "0.047335723472012446", "0.04733572347201245");
    literal(raderIm2(p, 1, 4), "0.31690221216645675");
    literal(raderRe2(p, 1, 4), "0.36625249372335184", "0.3662524937233519");
    literal(raderIm2(p, 1, 5), "0.3712153751939134", "0.37121537519391345");
    literal(raderRe2(p, 1, 5), "0.31107402086032515", "0.3110740208603251");
    literal(raderIm2(p, 1, 6), "0.4611259193419277");
    literal(raderRe2(p, 1, 6), "0.1480904714883096", "0.14809047148830962");
    literal(raderRe2(p, 1, 7), "0.48361283902825675");
    literal(raderIm2(p, 1, 7), "0.02620158700531965", "0.026201587005319653");
    literal(raderRe2(p, 1, 8), "0.45767512110071734", "0.4576751211007174");
    literal(raderIm2(p, 1, 8), "0.15843416538111837");
    literal(raderSqrtP(p), "0.24216105241892633", "0.24216105241892627");
    const Const fc2 = foldedC(s3, c2), fs2 = foldedC(s3, s2);  // (sqrt(3)/2)cos(4pi/9), (sqrt(3)/2)sin(4pi/9)
    const Const fs4 = foldedC(s3, s4), fc4 = foldedC(s3, c4);  // (sqrt(3)/2)sin(8pi/9), (sqrt(3)/2)|cos(8pi/9)|
    literal(fc2, "0.1503837331804353", "0.15038373318043527");
    literal(fs2, "0.8528685319524432");
    literal(fs4, "0.2961981327260238");
    literal(fc4, "0.8137976813493737");

    RaderOptions opt;
    opt.conjugatedReading = true;
    setOutputs(raderNineteen(inputs(), 1, opt));
}

}  // namespace zdt::gen
