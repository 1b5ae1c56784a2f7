// Length 46: GoodThomasStep 23 x 2, the 23-point factors first.
//   n = (2*n1 + 23*n2) mod 46 on input, k = (2*k1 + 23*k2) mod 46 on output;
//   then 23 butterflies X[2 k1] = Y0[k1] + Y1[k1], X[2 k1 + 23] = Y0[k1] - Y1[k1].
// The 23-point factor (root w23^2) is a RaderStep, p = 23, g = 5, r = 2 (M = 22, L = 11):
//   a[m] = y[5^m mod 23]; result l of the second inner transform is Y[5^-l mod 23].
//   First inner transform (real input), GT 2x11: butterflies on
//     (u[2 m2], u[2 m2 + 11]) (the parts of y[j] and y[23 - j]), then the
//     11-point DirectPrimeDFT with root w11^2 on computed values of both
//     columns; U[(11 k1 + 2 k2) mod 22] = S_k1[k2] (conjugated above 11).
//   Products by the spectrum of w23^2 (2 is a square mod 23, so again
//     E[11] = (sqrt23/22) Q[11], F[11] = -(sqrt23/22) P[11]).
//   Second inner transform (real output), GT 11x2, the 11-point step first:
//     classes Z0 = (V[0], V[2], ..., V[10]) and Z1 = (V[11], conj V[9], ...,
//     conj V[1]), each through the nested real-output RaderStep of 11 below,
//     then v[2 l2] = W0[l2] + W1[l2], v[2 l2 + 11] = W0[l2] - W1[l2].
//   Nested step (p = 11, g = 2, r = 9: root w11^-2), on a half spectrum Z:
//     a'[m] = Z[2^m mod 11], m = 0..4 (Z[1], Z[2], Z[4], conj Z[3], Z[5]),
//     u' and v' their doubled parts;
//     A'[0], A'[2], A'[4]: the real-input 5-point transform of u' (root w5);
//     A'[k] = i V'[k] for k = 1, 3, 5, with f_j = v'[j] - v'[5-j],
//       h_j = v'[j] + v'[5-j]: Re V'[k] = (v'0 + cos(pi k/5) f1) + cos(2pi k/5) f2,
//       Im V'[k] = -(sin(pi k/5) h1 + sin(2pi k/5) h2), V'[5] = (v'0 - f1) + f2;
//     W[0] = A'[0] + Z[0]; K[0] = Z[0] - A'[0]/10; the doubled products
//       2 A'[k] B'[k], k = 1..4; K[5] = (sqrt11/10) V'[5];
//     the real-output transform of length 10 of K (GT 2x5, the two-point
//       step first, 5-point blocks with root w5^-2);
//     result l' is W[2^-l' mod 11].
// Every sum of more than two terms is associated from the left in its term
// order, from the first term that enters with a plus sign; a value is held
// negated where its formula is the negative of the operation that forms it
// (F[11], an odd 2 Re E[k], a sum of two values held negated).
#include "plan.h"
#include "rader_23.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 46, "GT 23x2 (23 = Rader(23), g = 5, root w23^2; first inner DFT 22 = GT 2x11 (11 = Direct(11), "
                     "root w11^2); second inner DFT 22 = GT 11x2 (11 = Rader(11), g = 2, root w11^(-2), inner DFT 10 = "
                     "5-point real-input transform and 5-point odd-frequency transform first, GT 2x5 second))",
                 968, 1380, 46) {
    literal(cosC(2, 11), "0.41541501300188644");
    literal(cosC(1, 11), "0.84125353283118121");
    literal(cosC(5, 11), "0.95949297361449737");
    literal(cosC(3, 11), "0.14231483827328514");
    literal(cosC(4, 11), "0.6548607339452851");
    literal(sinC(2, 11), "0.90963199535451833");
    literal(sinC(1, 11), "0.54064081745559756");
    literal(sinC(5, 11), "0.28173255684142967");
    literal(sinC(3, 11), "0.98982144188093268");
    literal(sinC(4, 11), "0.75574957435425827");
    literal(raderInvM(23), "0.045454545454545456");  // 1/22
    literal(raderIm2(23, 2, 1), "0.39967916400094217");
    literal(raderRe2(23, 2, 1), "0.17418154463549565");
    literal(raderIm2(23, 2, 2), "0.13966134004205849");
    literal(raderRe2(23, 2, 2), "0.41301011455623665");
    literal(raderRe2(23, 2, 3), "0.2936565344532715");
    literal(raderIm2(23, 2, 3), "0.32225530934492569");
    literal(raderRe2(23, 2, 4), "0.072840776528751386");
    literal(raderIm2(23, 2, 4), "0.42985679697172136");
    literal(raderRe2(23, 2, 5), "0.41660152926021887");
    literal(raderIm2(23, 2, 5), "0.12855275355334156");
    literal(raderIm2(23, 2, 6), "0.3397700700904962");
    literal(raderRe2(23, 2, 6), "0.27320128861116022");
    literal(raderRe2(23, 2, 7), "0.18636627460459212");
    literal(raderIm2(23, 2, 7), "0.39414496865760568");
    literal(raderIm2(23, 2, 8), "0.056960818947165273");
    literal(raderRe2(23, 2, 8), "0.43224774115426839");
    literal(raderRe2(23, 2, 9), "0.40759646821155793");
    literal(raderIm2(23, 2, 9), "0.15475065017493012");
    literal(raderIm2(23, 2, 10), "0.1719176660785936");
    literal(raderRe2(23, 2, 10), "0.40065815943044064");
    literal(raderSqrtP(23), "0.21799234196875997");  // sqrt(23)/22
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.80901699437494745");
    literal(sinC(1, 5), "0.95105651629515353");
    literal(sinC(2, 5), "0.58778525229247314");
    literal(raderInvM(11), "0.10000000000000001");  // 1/10
    literal(raderIm2(11, 9, 1), "0.62620082352098327");
    literal(raderRe2(11, 9, 1), "0.21879791731559589");
    literal(raderRe2(11, 9, 2), "0.54575791993561251");
    literal(raderIm2(11, 9, 2), "0.37702558643619072");
    literal(raderIm2(11, 9, 3), "0.61509365086907508");
    literal(raderRe2(11, 9, 3), "0.24831391555962468");
    literal(raderRe2(11, 9, 4), "0.030342906933726127");
    literal(raderIm2(11, 9, 4), "0.66263059693830262");
    literal(raderSqrtP(11), "0.33166247903554003");  // sqrt(11)/10
    setOutputs(goodThomas(inputs(), 23, 2, 1, Stage::First, rader23(), bf()));
}

}  // namespace zdt::gen
