// Length 29: RaderStep, p = 29, g = 2, r = 1 (M = 28, L = 14).
//   a[m] = x[2^m mod 29]; result l of the second inner transform is X[2^-l mod 29].
//   First inner transform (real input), GT 4x7: rows m2 = 0..6 of
//     t[m1] = u[(7 m1 + 4 m2) mod 28] through the 4-point transform with root
//     w4^3 = +i (h0 = t0 + t2, h1 = t0 - t2, h2 = t1 + t3, h3 = t1 - t3;
//     T[0] = h0 + h2, T[2] = h0 - h2, T[1] = h1 + i h3), then the 7-point
//     DirectPrimeDFT with root w7^4 on computed values of the columns
//     k1 = 0, 2 (real) and k1 = 1 (complex), every cosine sum from T_0;
//     U[(7 k1 + 4 k2) mod 28] = S_k1[k2] (conjugated above 14).
//   Products by the spectrum of 29 (E[14] = (sqrt29/28) P[14], F[14] = (sqrt29/28) Q[14]).
//   Second inner transform (real output), GT 4x7, the 4-point step first:
//     classes k2 = 0..3 of z[k1] = V[(7 k1 + 4 k2) mod 28] through the 4-point
//     transform with root -i (class 0 from V[0], V[14] and the doubled parts
//     of V[7]), then for l1 = 0..3 the real-output 7-point block with root
//     e^(+2 pi i 4/7); its result l2 is v[(7 l1 + 4 l2) mod 28].
// Every sum of more than two terms is associated from the left in its term
// order, from the first term that enters with a plus sign.
#include "plan.h"
#include "real_output_prime.h"

namespace zdt::gen {

namespace {

CVec twentyNineFirst(const RVec& u) {
    CVec T[7];  // T[m2][k1], k1 = 0, 1, 2
    for (int m2 = 0; m2 < 7; ++m2) {
        Real t[4];
        for (int m1 = 0; m1 < 4; ++m1) t[m1] = u[(7 * m1 + 4 * m2) % 28];
        Real h0 = t[0] + t[2], h1 = t[0] - t[2], h2 = t[1] + t[3], h3 = t[1] - t[3];
        T[m2] = {realC(h0 + h2), Cplx{h1, h3}, realC(h0 - h2)};
    }
    CVec S[3];
    for (int k1 = 0; k1 < 3; ++k1) {
        CVec col(7);
        for (int m2 = 0; m2 < 7; ++m2) col[m2] = T[m2][k1];
        S[k1] = directPrime(col, 4, Stage::Later);
    }
    CVec U(15);
    for (int k1 = 0; k1 < 3; ++k1)
        for (int k2 = 0; k2 < 7; ++k2) {
            int k = (7 * k1 + 4 * k2) % 28;
            if (k <= 14)
                U[k] = S[k1][k2];
            else if (k1 == 1)
                U[28 - k] = conj(S[k1][k2]);
            else if (k1 == 2 && k2 <= 3)
                U[28 - k] = conj(S[k1][k2]);
        }
    return U;
}

RVec twentyNineSecond(const CVec& V, const FoldInfo&) {
    // Entry k of the half spectrum as a doubled value, conjugated above 14.
    auto at = [&](int k) { return k <= 14 ? V[k] : conj(V[28 - k]); };
    CVec Tl[4];  // Tl[l1][k2], k2 = 0..3
    for (int l1 = 0; l1 < 4; ++l1) Tl[l1].assign(4, Cplx{});
    {
        Real h0 = V[0].re + V[14].re, h1 = V[0].re - V[14].re;
        Tl[0][0] = realC(h0 + V[7].re);
        Tl[2][0] = realC(h0 - V[7].re);
        Tl[1][0] = realC(h1 + V[7].im);
        Tl[3][0] = realC(h1 - V[7].im);
    }
    for (int k2 = 1; k2 < 4; ++k2) {
        Cplx z[4];
        for (int k1 = 0; k1 < 4; ++k1) z[k1] = at((7 * k1 + 4 * k2) % 28);
        Cplx h0 = z[0] + z[2], h1 = z[0] - z[2], h2 = z[1] + z[3], h3 = z[1] - z[3];
        Tl[0][k2] = h0 + h2;
        Tl[2][k2] = h0 - h2;
        Tl[1][k2] = h1 + mulMinusI(h3);  // h1 - i h3
        Tl[3][k2] = h1 + mulPlusI(h3);   // h1 + i h3
    }
    RVec v(28);
    for (int l1 = 0; l1 < 4; ++l1) {
        RVec y = realOutputPrime(Tl[l1][0].re, Tl[l1], 7, 4, Assoc::FromFirstPositive, Assoc::FromFirstPositive);
        for (int l2 = 0; l2 < 7; ++l2) v[(7 * l1 + 4 * l2) % 28] = y[l2];
    }
    return v;
}

}  // namespace

ZDT_PLAN(Complex, 29, "Rader(29), g = 2; first inner DFT 28 = GT 4x7 (4 = CT 2x2, root w4^3; 7 = Direct(7), root w7^4); "
                     "second inner DFT 28 = GT 4x7 (4 = CT 2x2, root w4^1; 7 = Direct(7), root w7^3)",
                 396, 656, 34) {
    literal(cosC(3, 7), "0.90096886790241915");  // -cos(2pi 3/7)
    literal(cosC(1, 7), "0.62348980185873348");  // cos(2pi/7)
    literal(cosC(2, 7), "0.22252093395631439");  // -cos(2pi 2/7)
    literal(sinC(2, 7), "0.97492791218182362");
    literal(sinC(3, 7), "0.43388373911755812");
    literal(sinC(1, 7), "0.7818314824680298");
    literal(raderInvM(29), "0.035714285714285712");  // 1/28
    literal(raderRe2(29, 1, 1), "0.2768145884649087", "0.27681458846490858");
    literal(raderIm2(29, 1, 1), "0.26708213584302604", "0.26708213584302609");
    literal(raderIm2(29, 1, 2), "0.32142566997698113", "0.32142566997698102");
    literal(raderRe2(29, 1, 2), "0.21129297752958615", "0.21129297752958612");
    literal(raderRe2(29, 1, 3), "0.29302504444220384", "0.29302504444220379");
    literal(raderIm2(29, 1, 3), "0.24918970083675979", "0.24918970083675976");
    literal(raderIm2(29, 1, 4), "0.19919633623825483", "0.19919633623825486");
    literal(raderRe2(29, 1, 4), "0.32905927019721765");
    literal(raderRe2(29, 1, 5), "0.26862162181749166", "0.26862162181749161");
    literal(raderIm2(29, 1, 5), "0.27532091814028564", "0.2753209181402857");
    literal(raderIm2(29, 1, 6), "0.35927022128602593", "0.35927022128602604");
    literal(raderRe2(29, 1, 6), "0.13741940099767344", "0.13741940099767347");
    literal(raderRe2(29, 1, 7), "0.072741083406291943", "0.072741083406291929");
    literal(raderIm2(29, 1, 7), "0.37771406971192939");
    literal(raderIm2(29, 1, 8), "0.21267702351981235");
    literal(raderRe2(29, 1, 8), "0.32051157130472302");
    literal(raderRe2(29, 1, 9), "0.035220206650882144", "0.035220206650882151");
    literal(raderIm2(29, 1, 9), "0.38303879792644835");
    literal(raderRe2(29, 1, 10), "0.37569917287106031", "0.37569917287106036");
    literal(raderIm2(29, 1, 10), "0.082518574742117906", "0.082518574742117934");
    literal(raderRe2(29, 1, 11), "0.25511870438911255");
    literal(raderIm2(29, 1, 11), "0.28787780453569184", "0.28787780453569189");
    literal(raderIm2(29, 1, 12), "0.37467556794599111");
    literal(raderRe2(29, 1, 12), "0.087048276593039819", "0.087048276593039792");
    literal(raderRe2(29, 1, 13), "0.099937303109461403", "0.099937303109461362");
    literal(raderIm2(29, 1, 13), "0.37144544568573862", "0.37144544568573856");
    literal(raderSqrtP(29), "0.19232731454051799");  // sqrt(29)/28
    setOutputs(raderStep(inputs(), 1, twentyNineFirst, twentyNineSecond));
}

}  // namespace zdt::gen
