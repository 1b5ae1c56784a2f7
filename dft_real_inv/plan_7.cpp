// Real inverse plan of length 7: DirectPrimeDFT in real inverse form.  The
// CCS kernels accumulate the terms of k = 1, 3, 2 in that order where the
// Pack and Perm kernels accumulate k = 1, 2, 3; the products are the same.
#include "real_inv.h"

namespace zdt::gen {

ZDT_REAL_INV_PLAN(7, "DirectPrimeDFT (p = 7)", 18, 24, 6, 6) {
    const Const c1 = cosC(1, 7), c2 = cosC(2, 7), c3 = cosC(3, 7);
    const Const s1 = sinC(1, 7), s2 = sinC(2, 7), s3 = sinC(3, 7);
    literal(c1, "0.6234898018587335");  // cos(2pi/7)
    literal(c2, "0.2225209339563144");  // -cos(4pi/7)
    literal(c3, "0.9009688679024191");  // -cos(6pi/7)
    literal(s1, "0.7818314824680298");  // sin(2pi/7)
    literal(s2, "0.9749279121818236");  // sin(4pi/7)
    literal(s3, "0.4338837391175581");  // sin(6pi/7)
    const bool ccs = realInvLayout() == RealLayout::CCS;
    const Real re0 = re0In(), a1 = reD(1), a2 = reD(2), a3 = reD(3), b1 = imD(1), b2 = imD(2), b3 = imD(3);
    Real x0, p1, q1, p2, q2, p3, q3;
    if (ccs) {
        x0 = ((a1 + a3) + a2) + re0;
        p1 = ((a1 * c1 - a3 * c3) - a2 * c2) + re0;
        q1 = (b1 * s1 + b3 * s3) + b2 * s2;
        p2 = ((re0 - a1 * c2) + a3 * c1) - a2 * c3;
        q2 = (b1 * s2 - b3 * s1) - b2 * s3;
        p3 = ((re0 - a1 * c3) - a3 * c2) + a2 * c1;
        q3 = (b1 * s3 + b3 * s2) - b2 * s1;
    } else {
        x0 = ((a1 + a2) + a3) + re0;
        p1 = ((a1 * c1 - a2 * c2) - a3 * c3) + re0;
        q1 = (b1 * s1 + b2 * s2) + b3 * s3;
        p2 = ((re0 - a1 * c2) - a2 * c3) + a3 * c1;
        q2 = (b1 * s2 - b2 * s3) - b3 * s1;
        p3 = ((re0 - a1 * c3) + a2 * c1) - a3 * c2;
        q3 = (b1 * s3 - b2 * s1) + b3 * s2;
    }
    setRealOutput(0, x0);
    setRealOutput(1, p1 - q1);
    setRealOutput(6, p1 + q1);
    setRealOutput(2, p2 - q2);
    setRealOutput(5, p2 + q2);
    setRealOutput(3, p3 - q3);
    setRealOutput(4, p3 + q3);
}

}  // namespace zdt::gen
