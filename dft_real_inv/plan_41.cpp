// Length 41: RaderStep (g = 6, M = 40) in real inverse form with the spectrum
// of 41 for the root w41^-1: the even frequencies by GT 4x5 of length 20, the
// odd ones by the odd-frequency transform of length 20 (5-point transforms,
// twiddles w40, 4-point transforms); the products; the second transform the
// length-40 real inverse with the groupings of the Rader step.
#include "real_rader41.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 41, "RaderStep (p = 41), first transform GT 4x5 and the odd-frequency 4x5, second the length-40 plan (real inverse)",
         242, 444, 49, 40) {
    literal(raderInvM(41), "0.025");
    literal(raderSqrtP(41), "0.16007810593582122");
    const char* b[19][2] = {{"0.26209894211840329", "0.1838590344269595"},
                            {"0.29985325557547343", "0.11219636857220389"},
                            {"0.086560318096984931", "0.30823256046522535"},
                            {"0.31744045345582561", "0.04161199958857812"},
                            {"0.12834895928380738", "0.29330282073441361"},
                            {"0.31967734584865859", "0.017504129545828598"},
                            {"0.026176684051836208", "0.31908428543576123"},
                            {"0.089215723402069735", "0.30747447812435652"},
                            {"0.31553609283035089", "0.054193856859944857"},
                            {"0.10597392847320844", "0.30210846807720454"},
                            {"0.31168694027444166", "0.073152247144955607"},
                            {"0.27100017789535119", "0.17046672279564715"},
                            {"0.16968041280638679", "0.27149319974882274"},
                            {"0.095234057047410878", "0.30566398933844091"},
                            {"0.31925324418358669", "0.02402844310926492"},
                            {"0.31860166157414316", "0.03151160488130024"},
                            {"0.23997559587771949", "0.21192383863816136"},
                            {"0.20984607269049432", "0.24179459418352547"},
                            {"0.17218367347358107", "0.26991254618698857"}};
    for (int k = 1; k <= 19; ++k) {
        literal(raderRe2(41, 40, k), b[k - 1][0]);
        literal(raderIm2(41, 40, k), b[k - 1][1]);
    }
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.80901699437494745");
    literal(sinC(1, 5), "0.95105651629515353");
    literal(sinC(2, 5), "0.58778525229247314");
    literal(sqrtHalf(), "0.70710678118654757");
    literal(cosC(1, 40), "0.98768834059513777");
    literal(sinC(1, 40), "0.15643446504023087");
    literal(cosC(3, 40), "0.8910065241883679");
    literal(sinC(3, 40), "0.4539904997395468");
    setRealOutputs(realInvRader41(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
