// Length 52: GoodThomasStep 4 x 13, the 4-point transforms first.
//   n = (13*n1 + 4*n2) mod 52, k = (13*k1 + 4*k2) mod 52.
//   Thirteen 4-point transforms CT 2x2 with root w4^13 = -i on (x[4 j],
//   x[4 j + 13], x[4 j + 26], x[4 j + 39]) (indices mod 52), butterflies on
//   (h0, h2) and (h1, h3) first.
//   Four 13-point transforms with root w13^4, each a RaderStep (p = 13, g = 2,
//   r = 4): a[m] = y[2^m mod 13]; first inner transforms GT 4x3 in real-input
//   form (4-point rows first); products by the spectrum of w13^4
//   (E[6] = (sqrt13/12) P[6], F[6] = (sqrt13/12) Q[6]), the imaginary parts at
//   k = 2 and 4 formed with sqrt3|Re B[k]|, sqrt3|Im B[k]| (already times
//   sin(pi/3)); second inner transforms GT 3x4 in real-output form (3-point
//   columns first); result l is Z[7^l mod 13].
#include "plan.h"
#include "rader_13.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 52, "GT 4x13 (4 = CT 2x2; 13 = Rader(13), g = 2, root w13^4, inner DFT 12 = GT 4x3 real input, "
                     "second transform GT 3x4 real output, folded at k = 2, 4)",
                 288, 912, 18) {
    literal(cosC(1, 3), "0.5");
    literal(sinC(1, 3), "0.86602540378443860");
    literal(raderInvM(13), "0.083333333333333329");
    literal(raderSqrtP(13), "0.30046260628866572");
    literal(raderRe2(13, 4, 1), "0.015496188988565052");
    literal(raderIm2(13, 4, 1), "0.60072537755445432");
    literal(raderRe2(13, 4, 2), "0.0077058589030924267");
    literal(raderIm2(13, 4, 2), "0.60087580318205247");
    literal(raderRe3(13, 4, 2), "0.0066734695680565302");
    literal(raderIm3(13, 4, 2), "0.52037371007503586");
    literal(raderRe2(13, 4, 3), "0.57514072947400308");
    literal(raderIm2(13, 4, 3), "0.17413860115213589");
    literal(raderRe2(13, 4, 4), "0.57944001890096053");
    literal(raderIm2(13, 4, 4), "0.15924941320823022");
    literal(raderRe3(13, 4, 4), "0.50180977633756707");
    literal(raderIm3(13, 4, 4), "0.13791403737609248");
    literal(raderRe2(13, 4, 5), "0.32032887619788031");
    literal(raderIm2(13, 4, 5), "0.50842946628309627");
    setOutputs(goodThomas(inputs(), 4, 13, 1, Stage::First, ct(2, 2, bf(), bf()), rader13()));
}

}  // namespace zdt::gen
