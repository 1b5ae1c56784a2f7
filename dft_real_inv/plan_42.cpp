// Length 42: GoodThomasStep 7x3x2 from the output side.  2-point transforms of
// the pairs (X[c], X[c + 21]) first, then the 3-point transforms with root 2
// (real for the self-conjugate class, complex otherwise), then on each of the
// six columns the real-output 7-point transform with root 6, its sums grouped
// as this length's own: y0 = ((v0 + R1) + R2) + R3, the cosine sums from v0 in
// the order of the pair index, the sine sums (s1 I1 + s2 I2) + s3 I3,
// (s2 I1 - s1 I3) - s3 I2, (s3 I1 - s1 I2) + s2 I3.
#include "constant_listings.h"
#include "real_inverse_good_thomas.h"
#include "real_inv.h"

namespace zdt::gen {

namespace {

// The real-output 7-point transform with root 6 of v0, V[1..3]:
// y[j] = v0 + sum_m (Re V[m] cos(2 pi m j/7) + Im V[m] sin(2 pi m j/7)).
RVec realOutput7Root6(Real v0, const CVec& V) {
    const Const c1 = cosC(1, 7), c2 = cosC(2, 7), c3 = cosC(3, 7);
    const Const s1 = sinC(1, 7), s2 = sinC(2, 7), s3 = sinC(3, 7);
    const Real R1 = V[1].re, R2 = V[2].re, R3 = V[3].re, I1 = V[1].im, I2 = V[2].im, I3 = V[3].im;
    Real y0 = ((v0 + R1) + R2) + R3;
    Real A1 = ((v0 + R1 * c1) - R2 * c2) - R3 * c3;
    Real A2 = ((v0 - R1 * c2) - R2 * c3) + R3 * c1;
    Real A3 = ((v0 - R1 * c3) + R2 * c1) - R3 * c2;
    Real B1 = (I1 * s1 + I2 * s2) + I3 * s3;
    Real B2 = (I1 * s2 - I3 * s1) - I2 * s3;
    Real B3 = (I1 * s3 - I2 * s1) + I3 * s2;
    return {y0, A1 + B1, A2 + B2, A3 + B3, A3 - B3, A2 - B2, A1 - B1};
}

}  // namespace

ZDT_PLAN(RealInv, 42, "GoodThomasStep 7x3x2, 2-point stage first, then 3-point, then 7-point in its own order (real inverse)",
         136, 266, 8, 40) {
    list3();
    list7();
    StageTransforms out;
    out.realOut = [](int, int, const CVec& hv) { return realOutput7Root6(hv[0].re, hv); };
    setRealOutputs(realInvGoodThomas3(7, 3, 2, false, spectrumH, false, out));
}

}  // namespace zdt::gen
