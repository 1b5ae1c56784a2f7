// Real inverse plan of length 3: DirectPrimeDFT in real inverse form.  Im 1
// is read without doubling; its 2 is folded into sqrt(3) = 2 sin(pi/3).
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 3, "DirectPrimeDFT (p = 3)", 2, 4, 2, 1) {
    const Const h = cosC(1, 3), r = sqrt3Folded();
    literal(h, "0.5");
    literal(r, "1.7320508075688772");
    const Real re0 = re0In(), a1 = reD(1);
    setRealOutput(0, a1 + re0);
    const Real p = re0 - a1 * h;
    const Real q = imRaw(1) * r;
    setRealOutput(1, p - q);
    setRealOutput(2, p + q);
}

}  // namespace zdt::gen
