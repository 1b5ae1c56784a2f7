// Real inverse plan of length 7: DirectPrimeDFT in real inverse form.  The
// CCS kernels accumulate the terms of k = 1, 3, 2 in that order where the
// Pack and Perm kernels accumulate k = 1, 2, 3; the products are the same.
#include "real_inv.h"
#include "real_inverse_seven_point.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 7, "DirectPrimeDFT (p = 7)", 18, 24, 6, 6) {
    const Const c1 = cosC(1, 7), c2 = cosC(2, 7), c3 = cosC(3, 7);
    const Const s1 = sinC(1, 7), s2 = sinC(2, 7), s3 = sinC(3, 7);
    literal(c1, "0.6234898018587335");  // cos(2pi/7)
    literal(c2, "0.2225209339563144");  // -cos(4pi/7)
    literal(c3, "0.9009688679024191");  // -cos(6pi/7)
    literal(s1, "0.7818314824680298");  // sin(2pi/7)
    literal(s2, "0.9749279121818236");  // sin(4pi/7)
    literal(s3, "0.4338837391175581");  // sin(6pi/7)
    const Real re0 = re0In();
    const Real a[3] = {reD(1), reD(2), reD(3)}, b[3] = {imD(1), imD(2), imD(3)};
    setRealOutputs(realInvSevenPoint(re0, a, b,
                                     realInvLayout() == RealLayout::CCS ? SevenPointOrder::Terms132
                                                                        : SevenPointOrder::Terms123));
}

}  // namespace zdt::gen
