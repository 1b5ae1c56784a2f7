// Length 37: RaderStep (g = 2, M = 36) in real inverse form with the spectrum
// of 37 for the root w37^-1: the even frequencies by the real forward length-18
// arrangement, the odd ones by the odd-frequency transform of length 18; the
// products; the second transform GT 4x9 in the forward direction.
#include "real_rader37.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 37, "RaderStep (p = 37), first transform GT 2x9 and the odd-frequency 6x3, second GT 4x9 (real inverse)",
                  236, 402, 52, 36) {
    const Const t = sinC(1, 3);
    literal(cosC(1, 3), "0.5");
    literal(t, "0.8660254037844386");
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.984807753012208");
    literal(sinC(4, 9), "0.3420201433256687");
    literal(cosC(4, 9), "0.9396926207859084");
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    literal(raderInvM(37), "0.027777777777777776");
    // (2|Re B[k]|, 2|Im B[k]|), k = 1..17.
    const char* b[17][2] = {{"0.2901947258762823", "0.1731604803001738"},
                            {"0.19211188317920547", "0.27801178968802176"},
                            {"0.3200973041246296", "0.10832934393017396"},
                            {"0.3103516055691282", "0.13371391769319224"},
                            {"0.2428863539037016", "0.2349547827807796"},
                            {"0.07684148255397624", "0.3290788923998385"},
                            {"0.25364370716273305", "0.22329890434335598"},
                            {"0.24397448521981976", "0.2338246809597342"},
                            {"0.21843027770589768", "0.2578482977363278"},
                            {"0.22496483527968195", "0.25216731301218065"},
                            {"0.1782451073659696", "0.2870996561549517"},
                            {"0.12424540759822991", "0.31426200781346003"},
                            {"0.3301590368394409", "0.0720592898761167"},
                            {"0.17138312220807392", "0.2912479292396942"},
                            {"0.15947907926271018", "0.29793280138601"},
                            {"0.10416787634306993", "0.32147563578344845"},
                            {"0.33687558817523006", "0.02669024083425076"}};
    for (int k = 1; k <= 17; ++k) {
        literal(raderRe2(37, 36, k), b[k - 1][0]);
        literal(raderIm2(37, 36, k), b[k - 1][1]);
    }
    literal(raderSqrtP(37), "0.1689656258416172");
    literal(raderIm3(37, 36, 12), "0.2721588822107601");
    literal(raderRe3(37, 36, 12), "0.10759967928361922");
    literal(foldedC(t, sinC(4, 9)), "0.2961981327260238");
    literal(foldedC(t, cosC(4, 9)), "0.8137976813493737");
    literal(foldedC(t, cosC(1, 9)), "0.6634139481689384");
    literal(foldedC(t, sinC(1, 9)), "0.5566703992264194");
    literal(raderIm3(37, 36, 6), "0.284990680667506");
    literal(raderRe3(37, 36, 6), "0.06654667595620217");
    setRealOutputs(realInvRader37(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
