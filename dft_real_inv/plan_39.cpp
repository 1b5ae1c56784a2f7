// Length 39: GoodThomasStep 3x13 from the output side.  The 13-point steps
// with root w13^3 (the spectrum of 13 for the root w13^-3) run first on the
// spectrum: the real inverse Rader step on the multiples of 3, the complex
// form of the Rader step on the class (13 + 3 k) mod 39; then thirteen
// real-output 3-point transforms writing x[(13 na + 3 nb) mod 39].
#include "real_inverse_good_thomas.h"
#include "real_rader13.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 39, "GoodThomasStep 3x13, the 13 by RaderStep with root w13^3, real and complex forms (real inverse)",
                  142, 308, 18, 38) {
    literal(raderInvM(13), "0.083333333333333329");
    literal(raderSqrtP(13), "0.30046260628866572");
    const char* b[5][2] = {{"0.52799153215443817", "0.28694259545128514"},
                           {"0.52422663952658211", "0.29376443202296976"},
                           {"0.57514072947400308", "0.17413860115213589"},
                           {"0.42763404682657274", "0.42218506973345193"},
                           {"0.28014839573478495", "0.53162767749463291"}};
    for (int k = 1; k <= 5; ++k) {
        literal(raderRe2(13, 10, k), b[k - 1][0]);
        literal(raderIm2(13, 10, k), b[k - 1][1]);
    }
    literal(raderRe3(13, 10, 2), "0.45399358717056759");
    literal(raderIm3(13, 10, 2), "0.25440746086019866");
    literal(raderRe3(13, 10, 4), "0.37034194807495618");
    literal(raderIm3(13, 10, 4), "0.36562299548767407");
    literal(cosC(1, 3), "0.5");
    literal(sinC(1, 3), "0.86602540378443860");
    StageTransforms thirteen;
    thirteen.realOut = [](int p, int r, const CVec& hv) { return realInvPrimeFactor(realInvRader13, p, r, hv); };
    thirteen.complexOut = [](int p, int r, const CVec& v) { return complexRader13(v, static_cast<int>(mod(-r, p))); };
    setRealOutputs(realInvGoodThomas(3, 13, false, thirteen));
}

}  // namespace zdt::gen
