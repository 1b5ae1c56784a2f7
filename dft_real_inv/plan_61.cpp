// Length 61: RaderStep (g = 2, M = 60) in real inverse form.  Reading u[m], v[m]
// from H[2^m mod 61]; first transform: even half the real-input DFT of length 30
// of u (GoodThomasStep 5x3x2, the real forward plan of length 30), odd half the
// odd-frequency transform of length 30 of v as two real-input 15-point DFTs
// (GoodThomasStep 3x5) of the alternated even- and odd-indexed values, the odd
// one rotated by e^(+2 pi i k/60), joined by butterflies; products with the
// spectrum of 61 for the root w61^-1; second transform the real inverse of
// length 60 of the length-60 plan (real_inverse_60.h); result l goes to
// x[31^l mod 61].
#include "cooley_tukey.h"
#include "real_forward_30.h"
#include "real_inv.h"
#include "real_inverse_60.h"
#include "real_inverse_rader.h"
#include "real_rader31.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 61, "RaderStep (p = 61), inner DFT 30 = GT 5x3x2 and two GT 3x5 odd halves, second transform GT 4x3x5 (real inverse)",
                  418, 762, 74, 60) {
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.8090169943749475");
    literal(sinC(1, 5), "0.9510565162951535");
    literal(sinC(2, 5), "0.5877852522924731");
    literal(cosC(1, 3), "0.5");
    literal(sinC(1, 3), "0.8660254037844386");
    literal(cosC(1, 60), "0.9945218953682733");
    literal(sinC(1, 60), "0.10452846326765347");
    literal(cosC(7, 60), "0.7431448254773942");
    literal(sinC(7, 60), "0.6691306063588582");
    literal(cosC(11, 60), "0.4067366430758002");
    literal(sinC(11, 60), "0.9135454576426009");
    literal(cosC(13, 60), "0.20791169081775934");
    literal(sinC(13, 60), "0.9781476007338057");
    literal(raderInvM(61), "0.016666666666666666");
    literal(raderSqrtP(61), "0.13017082793177756");
    const char* b[29][2] = {
        {"0.20918808865965802", "0.15497780918795065"},  {"0.20457446421174474", "0.1610188385570314"},
        {"0.2389232519532707", "0.10340917490170637"},   {"0.035854723233524656", "0.2578608473569129"},
        {"0.2380667501964918", "0.1053660297660444"},    {"0.1602815043062281", "0.20515266792101527"},
        {"0.2406977012179139", "0.09920884237904211"},   {"0.25061611613274265", "0.07049354660050404"},
        {"0.24403592948183833", "0.09068761161102994"},  {"0.12042596856560206", "0.23081456598926853"},
        {"0.24096799804842803", "0.0985505032676676"},   {"0.19643012582250524", "0.17085954303793666"},
        {"0.25591390402746017", "0.047810579406671994"}, {"0.25795829907156226", "0.035146745480687275"},
        {"0.11042531820311542", "0.23576264945389142"},  {"0.2503173720628796", "0.07154712447968609"},
        {"0.20961095261841867", "0.15440539602027134"},  {"0.12208153447883047", "0.22994320324173947"},
        {"0.13608829619444568", "0.22194087820108896"},  {"0.005558934851007752", "0.2602823006297202"},
        {"0.256047285458026", "0.04709103298244708"},    {"0.02612376015167778", "0.25902765669579647"},
        {"0.09177478132326014", "0.24362915936079071"},  {"0.25149158340331434", "0.0673035010610264"},
        {"0.23335104576758062", "0.1154342549547329"},   {"0.1680594978185787", "0.1988310412655552"},
        {"0.25817133658934166", "0.0335460689418391"},   {"0.2113925121369927", "0.15195717683014903"},
        {"0.1192479770652986", "0.2314253610640195"}};
    for (int k = 1; k <= 29; ++k) {
        literal(raderRe2(61, 60, k), b[k - 1][0]);
        literal(raderIm2(61, 60, k), b[k - 1][1]);
    }
    RealInvRaderTransforms plan;
    plan.evenPart = [](const RVec& u) { return realInput30()(u, 1); };
    plan.oddPart = [](const RVec& v) {
        RVec e(15), o(15);
        for (int q = 0; q < 15; ++q) {
            e[q] = q % 2 ? -v[2 * q] : v[2 * q];
            o[q] = q % 2 ? -v[2 * q + 1] : v[2 * q + 1];
        }
        const CVec E = realInput15(e), O = realInput15(o);
        CVec U(31);
        for (int j = 1; j <= 7; ++j) {
            const int k = 15 - 2 * j;
            const Cplx Q = twiddle(O[j], 60 - k, 60);  // O[j] e^(+2 pi i k/60)
            U[k] = conj(E[j] + Q);
            U[30 - k] = E[j] - Q;
        }
        U[15] = E[0] + mulMinusI(O[0]);
        return U;
    };
    plan.second = [](const CVec& P) {
        return realInverse60([&P](int k) { return k <= 30 ? P[k] : conj(P[60 - k]); });
    };
    setRealOutputs(realInvRader(61, 1, re0In(), spectrumH, plan));
}

}  // namespace zdt::gen
