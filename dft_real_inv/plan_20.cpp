// Length 20: GoodThomasStep 4x5 from the output side.  5-point transforms with
// root 4 of the columns k = 5 ka + 4 kb: column 0 (H[0], H[4], H[8], ...) and
// column 2 (H[10], conj H[6], conj H[2], ...) real-output, column 1 (H[5], H[9],
// conj H[7], conj H[3], H[1]) complex; then real-output 4-point transforms with
// root 1 writing x[(5 na + 4 nb) mod 20].
// The Pack kernel groups the two cosine sums of column 2 the other way:
// P1 = c1 a1 + (Re 10 - c2 a2) and P2 = (c1 a2 - c2 a1) + Re 10.
#include "real_inverse_factors.h"
#include "real_inverse_good_thomas.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 20, "GoodThomasStep 4x5 (real inverse)", 32, 86, 4, 18) {
    const Const c1 = cosC(1, 5), c2 = cosC(2, 5), s1 = sinC(2, 5), s2 = sinC(1, 5);
    literal(c1, "0.30901699437494745");
    literal(c2, "0.8090169943749475");
    literal(s2, "0.9510565162951535");
    literal(s1, "0.5877852522924731");
    const bool pack = realInvLayout() == RealLayout::Pack;
    StageTransforms spectrumStage;
    int column = 0;
    spectrumStage.realOut = [&](int p, int r, const CVec& hv) {
        const int thisColumn = column;
        column += 2;  // the real-output columns are 0 and 2
        if (!(pack && thisColumn == 2)) return realInvFactor(p, r, hv);
        // Column 2 of the Pack kernel: v0 = Re 10, v1 = conj H[6], v2 = conj H[2].
        Real v0 = hv[0].re, a1 = hv[1].re, a2 = hv[2].re, b1 = hv[1].im, b2 = hv[2].im;
        Real y0 = (a1 + a2) + v0;
        Real P1 = a1 * c1 + (v0 - a2 * c2), Q1 = b2 * s1 + b1 * s2;
        Real P2 = (a2 * c1 - a1 * c2) + v0, Q2 = b1 * s1 - b2 * s2;
        return permuteToRoot(RVec{y0, P1 - Q1, P2 - Q2, P2 + Q2, P1 + Q1}, r);
    };
    setRealOutputs(realInvGoodThomas(4, 5, false, spectrumStage));
}

}  // namespace zdt::gen
