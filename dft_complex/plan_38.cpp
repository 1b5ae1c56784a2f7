// Length 38: GoodThomasStep 19x2, the 19-point transforms first.
//   n = (2*n1 + 19*n2) mod 38, k = (2*k1 + 19*k2) mod 38: two 19-point
//   transforms with root w19^2, on x[0], x[2], ..., x[36] and on x[19], x[21],
//   ..., x[37], x[1], ..., x[17]; then nineteen butterflies X[2k1] = Z0 + Z1,
//   X[2k1 + 19] = Z0 - Z1.
// The 19-point factor is a RaderStep (g = 2, r = 2): a[m] = y[2^m mod 19];
// result l of the second inner transform goes to Y[2^-l mod 19].
//   First inner transform (real input), GT 2x9: butterflies on (v[2m], v[2m+9]),
//     then the real-input 9-point transforms with root w9^2 (CT 3x3) of the sums
//     and of the differences; P[2t] = S[t], P[9] = D[0], P[9 - 2t] = conj D[t].
//   Products by the spectrum of the root w19^2 (E[9] = -(sqrt19/18) Q[9],
//     F[9] = (sqrt19/18) P[9], 2 being no square mod 19).
//   Second inner transform (real output, e[l] = E[0] + (-1)^l E[9] +
//     sum_k Re(E[k] w18^-kl)), GT 2x9 with the two-point step first:
//     V[k2] = E[2 k2] +- E[(2 k2 + 9) mod 18] (conjugated above 9), then the
//     real-output 9-point transforms with root w9^-2, CT 3x3 on the spectrum
//     side, the sin(pi/3) of their last 3-point stage folded into the twiddles
//     w9^-2 and w9^-4; output l2 of the sums is e[2 l2], of the differences
//     e[(9 + 2 l2) mod 18].
#include "plan.h"
#include "rader_19.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 38, "GT 19x2 (19 = Rader(19), g = 2, root w19^2; inner DFT 18 = GT 2x9 (9 = CT 3x3), "
                     "second transform GT 2x9 with folded twiddles)",
                 440, 804, 28) {
    listRader19NinePoint();
    literal(raderInvM(19), "0.05555555555555555");  // 1/18
    literal(raderRe2(19, 2, 1), "0.25181241707905544");
    literal(raderIm2(19, 2, 1), "0.4137129534343489", "0.4137129534343488");
    literal(raderIm2(19, 2, 2), "0.06545376435166843", "0.06545376435166844");
    literal(raderRe2(19, 2, 2), "0.4798788450919296");
    literal(raderRe2(19, 2, 3), "0.2819956146073024", "0.2819956146073023");
    literal(raderIm2(19, 2, 3), "0.3937592850674351", "0.3937592850674352");
    literal(raderRe2(19, 2, 4), "0.37568683358927524", "0.3756868335892751");
    literal(raderIm2(19, 2, 4), "0.3056588037374879");
    literal(raderRe2(19, 2, 5), "0.41959321637022173", "0.41959321637022184");
    literal(raderIm2(19, 2, 5), "0.24188723407956064", "0.24188723407956073");
    literal(raderRe2(19, 2, 6), "0.4733919962377182");
    literal(raderIm2(19, 2, 6), "0.10231284930367265");
    literal(raderIm2(19, 2, 7), "0.2907887606863707");
    literal(raderRe2(19, 2, 7), "0.3873109834397322", "0.38731098343973225");
    literal(raderIm2(19, 2, 8), "0.00765469442644897", "0.007654694426448958");
    literal(raderRe2(19, 2, 8), "0.4842616099669739");
    literal(raderSqrtP(19), "0.24216105241892633", "0.24216105241892627");  // sqrt(19)/18
    listRader19FoldedTwiddles();
    setOutputs(goodThomas(inputs(), 19, 2, 1, Stage::First, rader19(), bf()));
}

}  // namespace zdt::gen
