// Hartley length 6: Good-Thomas 3 then 2 (the real forward arrangement),
// then the combine.
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 6, "GoodThomasStep 3x2, then HartleyCombine", 4, 18, 2) {
    Const half = cosC(1, 3), s3 = sinC(1, 3);
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    RVec x = hartleyInputs();
    // Even class (x0, x2, x4) and odd class (x3, x5, x1) in Good's order.
    Real a = x[2] + x[4], b = x[2] - x[4];
    Real E = x[0] + a, e = x[0] - a * half, f = b * s3;
    Real c = x[5] + x[1], d = x[5] - x[1];
    Real O = x[3] + c, g = x[3] - c * half, h = d * s3;
    // Butterflies across the classes.
    Real P = e + g, Q = e - g, R = f + h, T = h - f;
    RVec H(6);
    H[0] = E + O;
    H[3] = E - O;
    H[1] = Q - T;
    H[5] = Q + T;
    H[2] = P - R;
    H[4] = P + R;
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
