// Length 26: GoodThomasStep 13 x 2, real form.  The rows (x0, x2, ..., x24) and
// (x13, x15, ..., x25, x1, ..., x11) each through the real forward RaderStep of
// 13 with root w13^2 (the inner transforms of the 13-point kernel, the spectrum
// of r = 2); column 0 a real butterfly (X0, X13), columns k1 = 1..6 complex
// butterflies: X[2 k1] = Y0 + Y1 and X[13 - 2 k1] = conj(Y0 - Y1).
#include "constant_listings.h"
#include "real_rader13.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 26, "GoodThomasStep 13x2, the 13-point rows RaderStep with root w13^2", 82, 182, 16) {
    listRealRader13Inner();
    listRader(13, 2, "0.08333333333333333", "0.3004626062886657",
              {{"0.28694259545128514", "0.5279915321544382"},
               {"0.5242266395265821", "0.29376443202296976"},
               {"0.1741386011521359", "0.5751407294740031"},
               {"0.42763404682657274", "0.42218506973345193"},
               {"0.5316276774946329", "0.28014839573478495"}});
    negatedAtStore({1, 3, 5, 7, 9, 11, 12});
    setHalfSpectrum(realGoodThomas(13, 2, realRader13, realButterfly(), bf())(realInputs(), 1));
}

}  // namespace zdt::gen
