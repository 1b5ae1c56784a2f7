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
    listRader19NinePoint();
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
    listRader19FoldedTwiddles();

    RaderOptions opt;
    opt.conjugatedReading = true;
    setOutputs(raderNineteen(inputs(), 1, opt));
}

}  // namespace zdt::gen
