// Length 57: GoodThomasStep 19x3, n = (3 n1 + 19 n2) mod 57 on input and
// k = (3 k1 + 19 k2) mod 57 on output.  Three 19-point blocks with root w19^3,
// one per residue class modulo 3, then nineteen 3-point transforms with root
// w3 (sigma = b + c and delta = b - c formed first).
//
// The 19-point block: RaderStep, g = 2, r = 3 (M = 18, L = 9); a[m] = y[2^m].
//   First inner transform (real input), GT 2x9, the butterflies first:
//     s[m2], d[m2] = u[2 m2] +- u[(2 m2 + 9) mod 18]; two 9-point transforms
//     with root w9^2, each CT 3x3 over the classes m2 mod 3:
//     T_c[0] = v[c] + (v[c+3] + v[c+6]),
//     T_c[1] = (v[c] - 1/2 (v[c+3] + v[c+6])) + i sin(pi/3) (v[c+3] - v[c+6]);
//     twiddles w9^2 on T_1[1], w9^4 on T_2[1]; last 3-point transforms with
//     root w3^2 (V[0] = T_0[0] + (T_1[0] + T_2[0]), V[3], and V[1], V[4],
//     V[7] from R_0, R_1, R_2).  U[(9 k1 + 2 k2) mod 18], conjugated above 9.
//   Products by the spectrum of 19 for w19^3 (E[9] = -(sqrt19/18) Q[9]).
//   Second inner transform, read on the conjugated half spectrum G
//     (output n is Y[2^n mod 19]): GT 2x9 with the 2-point stage first on the
//     spectrum side, then two 9-point real inverses with root w9^-2, each
//     CT 3x3: class 0 (H[0], H[3]), class 1 (H[1], H[4], conj H[2]), the
//     twiddles w9^-2, w9^-4 forming Re R' and sin(pi/3) Im R' (folded
//     constants), then h[j], h[j + 3], h[j + 6].
#include "plan.h"
#include "rader_19.h"
#include "three_point.h"

namespace zdt::gen {

namespace {

struct K57 {
    Const half, h, c2, s2, c4, s4, hc2, hs2, hc4, hs4;
};

}  // namespace

ZDT_PLAN(Complex, 57, "GT 19x3 (19 = Rader(19), g = 2, root w19^3; inner DFT 18 = GT 2x9 (9 = CT 3x3) both ways; "
                     "3 = Direct(3))",
                 736, 1320, 28) {
    K57 k;
    k.half = cosC(1, 3);
    k.h = sinC(1, 3);
    k.c2 = cosC(2, 9);
    k.s2 = sinC(2, 9);
    k.c4 = cosC(4, 9);
    k.s4 = sinC(4, 9);
    k.hc2 = foldedC(k.h, k.c2);
    k.hs2 = foldedC(k.h, k.s2);
    k.hc4 = foldedC(k.h, k.c4);
    k.hs4 = foldedC(k.h, k.s4);
    literal(k.half, "0.5");
    literal(k.h, "0.8660254037844386");
    literal(k.c2, "0.17364817766693036", "0.17364817766693033");
    literal(k.s2, "0.984807753012208");
    literal(k.c4, "0.9396926207859084");
    literal(k.s4, "0.3420201433256687");
    literal(k.hc2, "0.1503837331804353", "0.15038373318043527");
    literal(k.hs2, "0.8528685319524432");
    literal(k.hc4, "0.8137976813493737");
    literal(k.hs4, "0.2961981327260238");
    literal(raderInvM(19), "0.05555555555555555");
    literal(raderSqrtP(19), "0.24216105241892633", "0.24216105241892627");
    literal(raderRe2(19, 3, 1), "0.48419213608836237", "0.4841921360883622");
    literal(raderIm2(19, 3, 1), "0.011219473461650014", "0.011219473461649981");
    literal(raderRe2(19, 3, 2), "0.18325479984409965", "0.18325479984409968");
    literal(raderIm2(19, 3, 2), "0.44831415276418257", "0.4483141527641825");
    literal(raderRe2(19, 3, 3), "0.2819956146073024", "0.2819956146073023");
    literal(raderIm2(19, 3, 3), "0.3937592850674351", "0.3937592850674352");
    literal(raderRe2(19, 3, 4), "0.0768648721323888", "0.07686487213238885");
    literal(raderIm2(19, 3, 4), "0.4781837436243932");
    literal(raderRe2(19, 3, 5), "0.0003161186210583505", "0.0003161186210583724");
    literal(raderIm2(19, 3, 5), "0.4843220016720129", "0.484322001672013");
    literal(raderRe2(19, 3, 6), "0.4733919962377182");
    literal(raderIm2(19, 3, 6), "0.10231284930367265");
    literal(raderRe2(19, 3, 7), "0.4454859456092568");
    literal(raderIm2(19, 3, 7), "0.19002677048035674", "0.19002677048035677");
    literal(raderRe2(19, 3, 8), "0.23550164515197497");
    literal(raderIm2(19, 3, 8), "0.4232102035221754", "0.42321020352217537");
    RaderOptions opt;
    opt.conjugatedReading = true;
    Transform nineteen = [opt](const CVec& y, int R, Stage) { return raderNineteen(y, R, opt); };
    Transform three = [](const CVec& u, int R, Stage) { return threePoint(u[0], u[1], u[2], R); };
    setOutputs(goodThomas(inputs(), 19, 3, 1, Stage::First, nineteen, three));
}

}  // namespace zdt::gen
