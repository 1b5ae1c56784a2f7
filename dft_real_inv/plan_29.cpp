// Length 29: RaderStep (g = 2, M = 28) in real inverse form.  Reading
// u[m], v[m] from H[2^m mod 29]; first transform: even half the real-input DFT of
// length 14 of u as GT 2x7 (2-point transforms on the data, then real-input
// 7-point transforms with root 2), odd half the odd-frequency transform of
// length 14 of v split by the parity of m (direct odd-frequency 7-point forms of
// the even and odd halves, twiddles w28^k, butterflies); products with the
// spectrum of 29 for the root w29^-1; second transform: GT 4x7 in real inverse
// form (7-point transforms with root 4, then 4-point transforms with root 3);
// result l goes to x[15^l mod 29].
#include "real_rader29.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 29, "RaderStep (p = 29), inner DFT 14 = GT 2x7 and split odd half, second transform GT 4x7 (real inverse)",
                  210, 306, 34, 28) {
    literal(cosC(1, 7), "0.6234898018587335");
    literal(cosC(2, 7), "0.2225209339563144");
    literal(cosC(3, 7), "0.9009688679024191");
    literal(sinC(1, 7), "0.7818314824680298");
    literal(sinC(2, 7), "0.9749279121818236");
    literal(sinC(3, 7), "0.4338837391175581");
    literal(raderInvM(29), "0.03571428571428571");
    literal(raderSqrtP(29), "0.192327314540518");
    const char* b[13][2] = {{"0.2768145884649087", "0.26708213584302604"},
                            {"0.21129297752958615", "0.32142566997698113"},
                            {"0.29302504444220384", "0.2491897008367598"},
                            {"0.32905927019721765", "0.19919633623825483"},
                            {"0.26862162181749166", "0.27532091814028564"},
                            {"0.13741940099767344", "0.3592702212860259"},
                            {"0.07274108340629194", "0.3777140697119294"},
                            {"0.320511571304723", "0.21267702351981235"},
                            {"0.035220206650882144", "0.38303879792644835"},
                            {"0.3756991728710603", "0.0825185747421179"},
                            {"0.25511870438911255", "0.28787780453569184"},
                            {"0.08704827659303982", "0.3746755679459911"},
                            {"0.0999373031094614", "0.3714454456857386"}};
    for (int k = 1; k <= 13; ++k) {
        literal(raderRe2(29, 28, k), b[k - 1][0]);
        literal(raderIm2(29, 28, k), b[k - 1][1]);
    }
    setRealOutputs(realInvRader29(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
