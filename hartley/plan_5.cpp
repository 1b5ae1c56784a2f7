// Hartley length 5: the real 5-point transform in symmetric form, then the
// combine.
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 5, "DirectPrimeDFT (p = 5), then HartleyCombine", 8, 16, 4) {
    // The cosine of 4 pi/5 is negative, but c2 holds its magnitude 0.809..., so the sums below
    // subtract the c2 products.
    Const c1 = cosC(1, 5), c2 = cosC(2, 5), s1 = sinC(1, 5), s2 = sinC(2, 5);
    literal(c1, "0.30901699437494745");
    literal(c2, "0.8090169943749475");
    literal(s1, "0.9510565162951535");
    literal(s2, "0.5877852522924731");
    RVec x = hartleyInputs();
    Real a1 = x[1] + x[4], b1 = x[1] - x[4], a2 = x[2] + x[3], b2 = x[2] - x[3];
    Real h0 = (a1 + a2) + x[0];
    Real C1 = (a1 * c1 - a2 * c2) + x[0];
    Real C2 = (x[0] - a1 * c2) + a2 * c1;
    Real S1 = b1 * s1 + b2 * s2;
    // For k = 2 the b2 angle is 8 pi/5, whose sine is -s1.
    Real S2 = b1 * s2 - b2 * s1;
    // Cosine sums are even in k and sine sums odd, so outputs k and 5 - k share them.
    setHartleyOutputs({h0, C1 + S1, C2 + S2, C2 - S2, C1 - S1});
}

}  // namespace zdt::gen
