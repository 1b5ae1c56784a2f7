// Hartley length 3: the real 3-point transform in symmetric form, then the
// sum and difference of its cosine and sine parts.
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 3, "DirectPrimeDFT (p = 3), then HartleyCombine", 2, 6, 2) {
    Const half = cosC(1, 3), s3 = sinC(1, 3);
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    RVec x = hartleyInputs();
    Real a = x[1] + x[2];
    Real b = x[1] - x[2];
    Real h0 = a + x[0];
    Real t = x[0] - a * half;
    Real u = b * s3;
    setHartleyOutputs({h0, t + u, t - u});
}

}  // namespace zdt::gen
