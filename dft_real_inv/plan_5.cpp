// Real inverse plan of length 5: DirectPrimeDFT in real inverse form, the
// doubled values in the places of the pair sums and differences.
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 5, "DirectPrimeDFT (p = 5)", 8, 12, 4, 4) {
    const Const c1 = cosC(1, 5), c2 = cosC(2, 5), s1 = sinC(1, 5), s2 = sinC(2, 5);
    literal(c1, "0.30901699437494745");  // cos(2pi/5)
    literal(c2, "0.8090169943749475");   // -cos(4pi/5)
    literal(s1, "0.9510565162951535");   // sin(2pi/5)
    literal(s2, "0.5877852522924731");   // sin(4pi/5)
    const Real re0 = re0In(), a1 = reD(1), a2 = reD(2), b1 = imD(1), b2 = imD(2);
    setRealOutput(0, (a1 + a2) + re0);
    const Real p1 = (a1 * c1 - a2 * c2) + re0;
    const Real p2 = a2 * c1 + (re0 - a1 * c2);
    const Real q1 = b1 * s1 + b2 * s2;
    const Real q2 = b1 * s2 - b2 * s1;
    setRealOutput(1, p1 - q1);
    setRealOutput(4, p1 + q1);
    setRealOutput(2, p2 - q2);
    setRealOutput(3, p2 + q2);
}

}  // namespace zdt::gen
