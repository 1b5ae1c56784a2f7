// Real inverse plan of length 6: GT 2x3.  The 2-point transforms of the
// spectrum index pairs {k, k + 3} first; the sums give the even outputs and
// the differences the odd outputs, each through a real-output 3-point
// transform.
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 6, "GoodThomasStep 2x3", 4, 14, 2, 4) {
    const Const half = cosC(1, 3), h = sinC(1, 3);
    literal(half, "0.5");
    literal(h, "0.8660254037844386");
    const Real u = re0In() + reHalfIn(), v = re0In() - reHalfIn();
    const Real a1 = reD(1), a2 = reD(2), b1 = imD(1), b2 = imD(2);
    const Real sa = a2 + a1, da = a2 - a1, db = b2 - b1, sb = b1 + b2;
    setRealOutput(0, u + sa);
    const Real t = u - sa * half;
    setRealOutput(2, t + db * h);
    setRealOutput(4, t - db * h);
    setRealOutput(3, v + da);
    const Real t2 = v - da * half;
    setRealOutput(5, t2 + sb * h);
    setRealOutput(1, t2 - sb * h);
}

}  // namespace zdt::gen
