// Length 58: GoodThomasStep 2 x 29, real form.  Butterflies x[2n] +- x[(2n + 29) mod 58]
// for n = 0..28; the sums and the differences each through the real 29-point
// RaderStep with root w29^2 (the spectrum of r = 2; input order and output map
// those of the root w29).  The sums give X0, X2, ..., X28, the differences X29
// and the conjugates X27, X25, ..., X1.
#include "real_forward_plans.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 58, "GoodThomasStep 2x29, the 29-point factor RaderStep with root w29^2", 420, 670, 34) {
    negatedAtStore({});
    setHalfSpectrum(realForwardPlan58(realInputs()));
}

}  // namespace zdt::gen
