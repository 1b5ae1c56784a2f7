// Length 53: RaderStep (p = 53, g = 2, r = 1), cyclic convolution of length 52.
//   a[m] = x[2^m mod 53]; result l of the second inner transform is X[27^l mod 53].
//   Products by the spectrum of 53: 1/52 at k = 0, the doubled parts at
//   k = 1..25, E[26] = (sqrt53/52) P[26], F[26] = (sqrt53/52) Q[26]; nothing folded.
//   First inner transform (real input), GT 13x4, the 13-point transforms first:
//     u_c[n] = v[(13 c + 4 n) mod 52], c = 0..3, through the real-input 13-point
//     RaderStep with root w13^4 (g = 2): b[i] = u[2^i mod 13]; the 12-point real
//     transform with the 3-point transforms first (GT 3x4); U[0] = u0 + D[0],
//     e0 = u0 - D[0]/12, e6 = (sqrt13/12) D[6], G_k = 2 B13[k] D[k]; the even
//     frequencies through the real inverse of length 6 (butterflies first, then
//     real-output 3-point rows), the odd ones (-i G_k) through the odd-frequency
//     inverse of length 6 with the folded 3/4 and sqrt3/4; U[7^l mod 13] =
//     z_e[l] + i z_o[l].  Then for j = 0..6 the 4-point transform with root w4 of
//     U_0[j] .. U_3[j]: V[(13 k1 + 4 j) mod 52] (conjugated above 26).
//   Second inner transform (real output), GT 13x4 from the spectrum side, the
//     13-point transforms (root w13^-4) first: the classes 4j and 26 + 4j of the
//     spectrum through the real-output 13-point RaderStep (the real-input
//     transform of length 6 and the odd-frequency transform of length 6 of the
//     reordered doubled values, products with the imaginary parts at k = 2, 4
//     folded, the 12-point real inverse GT 3x4), the class 13 + 4j through the
//     complex 13-point RaderStep (r = 9) with the 12-point arrangements of
//     length 52; then y[4 l2], y[4 l2 + 26] = alpha +- Re W1, y[4 l2 + 13],
//     y[4 l2 + 39] = beta -+ Im W1 with alpha, beta = W0 +- W2 (indices mod 52).
#include "plan.h"
#include "rader_53.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 53, "Rader(53), g = 2; inner DFT 52 = GT 13x4 (13 = Rader(13), g = 2, root w13^4: real-input form "
                     "with 12 = GT 3x4 and the real and odd-frequency inverses of length 6); second inner DFT 52 = "
                     "GT 13x4 from the spectrum side (13 = Rader(13), root w13^-4: real-output form and complex form)",
                 852, 1760, 72) {
    literal(raderInvM(53), "0.019230769230769232");  // 1/52
    literal(raderSqrtP(53), "0.14000211325539458");  // sqrt(53)/52
    literal(raderRe2(53, 1, 1), "0.25351105895921316");
    literal(raderIm2(53, 1, 1), "0.11888864474491956");
    literal(raderRe2(53, 1, 2), "0.24715000912420840");
    literal(raderIm2(53, 1, 2), "0.13160258300584013");
    literal(raderRe2(53, 1, 3), "0.019204834718356680");
    literal(raderIm2(53, 1, 3), "0.27934484277921784");
    literal(raderRe2(53, 1, 4), "0.049641770378907886");
    literal(raderIm2(53, 1, 4), "0.27556861486307382");
    literal(raderRe2(53, 1, 5), "0.085501807304971839");
    literal(raderIm2(53, 1, 5), "0.26663047052332334");
    literal(raderRe2(53, 1, 6), "0.18509085703434766");
    literal(raderIm2(53, 1, 6), "0.21010412063116707");
    literal(raderRe2(53, 1, 7), "0.027293242774612609");
    literal(raderIm2(53, 1, 7), "0.27867085560343657");
    literal(raderRe2(53, 1, 8), "0.025151133819087939");
    literal(raderIm2(53, 1, 8), "0.27887234952845302");
    literal(raderRe2(53, 1, 9), "0.27926923264549403");
    literal(raderIm2(53, 1, 9), "0.020274677839666994");
    literal(raderRe2(53, 1, 10), "0.14060198882334973");
    literal(raderIm2(53, 1, 10), "0.24214344426976331");
    literal(raderRe2(53, 1, 11), "0.23326162380743898");
    literal(raderIm2(53, 1, 11), "0.15489151598012768");
    literal(raderRe2(53, 1, 12), "0.20532068893261132");
    literal(raderIm2(53, 1, 12), "0.19038324915848870");
    literal(raderRe2(53, 1, 13), "0.27729778231647623");
    literal(raderIm2(53, 1, 13), "0.038836925551200704");
    literal(raderRe2(53, 1, 14), "0.091725032558934674");
    literal(raderIm2(53, 1, 14), "0.26455412539963863");
    literal(raderRe2(53, 1, 15), "0.10309300873453618");
    literal(raderIm2(53, 1, 15), "0.26033478141417482");
    literal(raderRe2(53, 1, 16), "0.27552946855879379");
    literal(raderIm2(53, 1, 16), "0.049858588223234149");
    literal(raderRe2(53, 1, 17), "0.062487064695808406");
    literal(raderIm2(53, 1, 17), "0.27294272954157839");
    literal(raderRe2(53, 1, 18), "0.25193814696017813");
    literal(raderIm2(53, 1, 18), "0.12218648440059575");
    literal(raderRe2(53, 1, 19), "0.085562957586069396");
    literal(raderIm2(53, 1, 19), "0.26661085340441382");
    literal(raderRe2(53, 1, 20), "0.0055689766070626109");
    literal(raderIm2(53, 1, 20), "0.27994884061816599");
    literal(raderRe2(53, 1, 21), "0.26086120632016074");
    literal(raderIm2(53, 1, 21), "0.10175361370042776");
    literal(raderRe2(53, 1, 22), "0.17875918651855408");
    literal(raderIm2(53, 1, 22), "0.21551686731931247");
    literal(raderRe2(53, 1, 23), "0.015387675100292096");
    literal(raderIm2(53, 1, 23), "0.27958109077495419");
    literal(raderRe2(53, 1, 24), "0.047995407437142458");
    literal(raderIm2(53, 1, 24), "0.27586012348443550");
    literal(raderRe2(53, 1, 25), "0.26811627900458912");
    literal(raderIm2(53, 1, 25), "0.080721916457915377");
    literal(raderInvM(13), "0.083333333333333329");  // 1/12
    literal(raderSqrtP(13), "0.30046260628866572");  // sqrt(13)/12
    literal(raderRe2(13, 4, 1), "0.015496188988565052");
    literal(raderIm2(13, 4, 1), "0.60072537755445432");
    literal(raderRe2(13, 4, 2), "0.0077058589030924267");
    literal(raderIm2(13, 4, 2), "0.60087580318205247");
    literal(raderRe2(13, 4, 3), "0.57514072947400308");
    literal(raderIm2(13, 4, 3), "0.17413860115213589");
    literal(raderRe2(13, 4, 4), "0.57944001890096053");
    literal(raderIm2(13, 4, 4), "0.15924941320823022");
    literal(raderRe2(13, 4, 5), "0.32032887619788031");
    literal(raderIm2(13, 4, 5), "0.50842946628309627");
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    literal(half, "0.5");
    literal(s3, "0.86602540378443860");
    literal(foldedC(half, s3), "0.43301270189221930");  // sqrt(3)/4
    literal(foldedC(s3, s3), "0.74999999999999989");    // 3/4
    literal(raderRe3(13, 4, 2), "0.0066734695680565302");
    literal(raderIm3(13, 4, 2), "0.52037371007503586");
    literal(raderRe3(13, 4, 4), "0.50180977633756707");
    literal(raderIm3(13, 4, 4), "0.13791403737609248");
    setOutputs(raderFiftyThree(inputs(), 1));
}

}  // namespace zdt::gen
