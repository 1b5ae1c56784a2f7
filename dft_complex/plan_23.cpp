// Length 23: RaderStep, p = 23, g = 5, r = 1 (M = 22, L = 11).
//   a[m] = x[5^m mod 23]; result l of the second inner transform is X[5^-l mod 23].
//   First inner transform (real input), GT 2x11: butterflies on
//     (u[2 m2], u[2 m2 + 11]) (the parts of x[j] and x[23 - j]), then the
//     11-point DirectPrimeDFT with root w11^2 on computed values of both
//     columns; U[(11 k1 + 2 k2) mod 22] = S_k1[k2] (conjugated above 11).
//   Products by the spectrum of 23 (E[11] = (sqrt23/22) Q[11], F[11] = -(sqrt23/22) P[11]).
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
//     the real-output transform of length 10 of K as in length 11 (GT 2x5,
//       the two-point step first, 5-point blocks with root w5^-2);
//     result l' is W[2^-l' mod 11].
// Every sum of more than two terms is associated from the left in its term
// order, from the first term that enters with a plus sign.  A value is held
// negated where its formula is the negative of the operation that forms it
// (F[11] = -(sqrt23/22) P[11], an odd 2 Re E[k] = -(...), a sum of two values
// held negated); a difference of two values is held as it comes out positive.
// So the class Z1 of F starts from a negated index-0 value, its K[0] and the
// index-0 value of its second two-point row are held negated, and the cosine
// sums of that row start from their first positive term.
#include "plan.h"
#include "rader_23.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 23, "Rader(23), g = 5; first inner DFT 22 = GT 2x11 (11 = Direct(11), root w11^2); "
                     "second inner DFT 22 = GT 11x2 (11 = Rader(11), g = 2, root w11^(-2), inner DFT 10 = "
                     "5-point real-input transform and 5-point odd-frequency transform first, GT 2x5 second)",
                 484, 644, 46) {
    literal(cosC(2, 11), "0.41541501300188644", "0.41541501300188638");
    literal(cosC(1, 11), "0.84125353283118121");
    literal(cosC(5, 11), "0.95949297361449737");
    literal(cosC(3, 11), "0.14231483827328514");
    literal(cosC(4, 11), "0.6548607339452851");
    literal(sinC(2, 11), "0.90963199535451833", "0.90963199535451844");
    literal(sinC(1, 11), "0.54064081745559756");
    literal(sinC(5, 11), "0.28173255684142967");
    literal(sinC(3, 11), "0.98982144188093268");
    literal(sinC(4, 11), "0.75574957435425827");
    literal(raderInvM(23), "0.045454545454545456");  // 1/22
    literal(raderRe2(23, 1, 1), "0.06955203016683642");
    literal(raderIm2(23, 1, 1), "0.43040116139221868", "0.43040116139221873");
    literal(raderIm2(23, 1, 2), "0.43370463199482034");
    literal(raderRe2(23, 1, 2), "0.044530178691946067", "0.044530178691946087");
    literal(raderRe2(23, 1, 3), "0.27718353274096963");
    literal(raderIm2(23, 1, 3), "0.33652924658242556", "0.3365292465824255");
    literal(raderIm2(23, 1, 4), "0.22644695169903334");
    literal(raderRe2(23, 1, 4), "0.37256465572342584", "0.37256465572342595");
    literal(raderRe2(23, 1, 5), "0.43594373606982356", "0.43594373606982351");
    literal(raderIm2(23, 1, 5), "0.0059752497506961677", "0.0059752497506961877");
    literal(raderIm2(23, 1, 6), "0.40297669246913193");
    literal(raderRe2(23, 1, 6), "0.1664104262200474", "0.16641042622004742");
    literal(raderRe2(23, 1, 7), "0.17583093692664623", "0.17583093692664625");
    literal(raderIm2(23, 1, 7), "0.39895629616237027", "0.39895629616237033");
    literal(raderRe2(23, 1, 8), "0.0051342274353606459", "0.0051342274353606528");
    literal(raderIm2(23, 1, 8), "0.43595445213547385", "0.4359544521354739");
    literal(raderRe2(23, 1, 9), "0.028555549440596593", "0.028555549440596642");
    literal(raderIm2(23, 1, 9), "0.43504853203320298", "0.43504853203320293");
    literal(raderIm2(23, 1, 10), "0.071985810890020374", "0.07198581089002043");
    literal(raderRe2(23, 1, 10), "0.4300007996022861");
    literal(raderSqrtP(23), "0.21799234196875997");  // sqrt(23)/22
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");
    literal(cosC(2, 5), "0.80901699437494745");
    literal(sinC(1, 5), "0.95105651629515353");
    literal(sinC(2, 5), "0.58778525229247314");
    literal(raderInvM(11), "0.10000000000000001");  // 1/10
    literal(raderIm2(11, 9, 1), "0.62620082352098327", "0.6262008235209835");
    literal(raderRe2(11, 9, 1), "0.21879791731559589", "0.21879791731559584");
    literal(raderRe2(11, 9, 2), "0.54575791993561251");
    literal(raderIm2(11, 9, 2), "0.37702558643619072", "0.37702558643619077");
    literal(raderIm2(11, 9, 3), "0.61509365086907508", "0.61509365086907519");
    literal(raderRe2(11, 9, 3), "0.24831391555962468", "0.2483139155596247");
    literal(raderRe2(11, 9, 4), "0.030342906933726127", "0.030342906933726151");
    literal(raderIm2(11, 9, 4), "0.66263059693830262");
    literal(raderSqrtP(11), "0.33166247903554003");  // sqrt(11)/10
    setOutputs(raderTwentyThree(inputs(), 1));
}

}  // namespace zdt::gen
