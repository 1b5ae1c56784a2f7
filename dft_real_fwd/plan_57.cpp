// Length 57: GoodThomasStep 19 x 3, real form.  The classes x[(3 j + 19 c) mod 57]
// (c = 0, 1, 2) through the real 19-point RaderStep with root w19^3 (the
// spectrum of r = 3; input order and output map those of the root w19), whose
// second transform runs with the kernel w18^(k l); the columns k1 = 0..9
// through the 3-point DirectPrimeDFT with root w3 (column 0 real, the others
// complex).  Output k = (3 k1 + 19 h) mod 57, conjugated above 28.
#include "real_forward_plans.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 57, "GoodThomasStep 19x3, the 19-point factor RaderStep with root w19^3", 362, 604, 36) {
    negatedAtStore({});
    setHalfSpectrum(realForwardPlan57(realInputs()));
}

}  // namespace zdt::gen
