// Length 44: GoodThomasStep 11 x 4, real form.  The residue classes modulo 4
// through the real 11-point DirectPrimeDFT with root w11^4 (pairs
// (a1, a10), (a9, a2), (a3, a8), (a7, a4), (a6, a5), every sum taken from
// left to right in the order below), then the 4-point transforms (2 x 2)
// with root w4^3 across them: column 0 real, columns 1 to 5 complex.
#include "constant_listings.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

namespace {

// The 11-point transform with root w11^4 on real data: Y[0..5].
CVec real11Root4(const RVec& a, int R) {
    if (a.size() != 11 || R != 4) throw std::logic_error("11-point block of length 44 used elsewhere");
    const Const C1 = cosC(1, 11), C2 = cosC(2, 11), C3 = cosC(3, 11), C4 = cosC(4, 11), C5 = cosC(5, 11);
    const Const S1 = sinC(1, 11), S2 = sinC(2, 11), S3 = sinC(3, 11), S4 = sinC(4, 11), S5 = sinC(5, 11);
    Real p1 = a[1] + a[10], p2 = a[9] + a[2], p3 = a[3] + a[8], p4 = a[4] + a[7], p5 = a[6] + a[5];
    Real q1 = a[1] - a[10], q2 = a[9] - a[2], q3 = a[3] - a[8], q4 = a[7] - a[4], q5 = a[6] - a[5];
    CVec Y(6);
    Y[0] = realC(((((p1 + p5) + p3) + p4) + p2) + a[0]);
    Y[1] = {a[0] - C4 * p1 + C2 * p5 + C1 * p3 - C5 * p4 - C3 * p2,
            S5 * q4 - S4 * q1 - S2 * q5 - S1 * q3 - S3 * q2};
    Y[2] = {a[0] - C3 * p1 - C4 * p5 + C2 * p3 + C1 * p4 - C5 * p2,
            S3 * q1 - S4 * q5 - S2 * q3 - S1 * q4 + S5 * q2};
    Y[3] = {a[0] + (C1 * p1 - C5 * p5 - C3 * p3 - C4 * p4 + C2 * p2),
            -(S1 * q1 - S5 * q5 + S3 * q3 - S4 * q4 - S2 * q2)};
    Y[4] = {a[0] - C5 * p1 - C3 * p5 - C4 * p3 + C2 * p4 + C1 * p2,
            S3 * q5 - S5 * q1 - S4 * q3 - S2 * q4 - S1 * q2};
    Y[5] = {a[0] + (C1 * p5 + C2 * p1 - C5 * p3 - C3 * p4 - C4 * p2),
            S1 * q5 + S2 * q1 - S5 * q3 + S3 * q4 - S4 * q2};
    return Y;
}

}  // namespace

ZDT_PLAN(RealFwd, 44, "GoodThomasStep 11x4 (4 = 2x2)", 200, 326, 10) {
    list11();
    negatedAtStore({2, 3, 6, 7, 10, 12, 13, 14, 17, 18, 21});
    setHalfSpectrum(realGoodThomas(11, 4, real11Root4, real4(), complex4())(realInputs(), 1));
}

}  // namespace zdt::gen
