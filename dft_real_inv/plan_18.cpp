// Length 18: GoodThomasStep 9x2 from the output side.  2-point transforms of
// the columns (Re 0, Re 9), (H[2], conj H[7]), (H[4], conj H[5]), (H[6], conj H[3]),
// (H[8], conj H[1]); then, on the sums and on the differences, the folded
// nine-point step with root power 2, writing x[(2 na + 9 nb) mod 18].
#include "folded_nine_point.h"
#include "real_inverse_good_thomas.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 18, "GoodThomasStep 9x2, 9 = folded CT 3x3 with root power 2 (real inverse)", 36, 82, 10, 16) {
    const Const s3 = sinC(1, 3);
    literal(cosC(1, 3), "0.5");
    literal(s3, "0.8660254037844386");
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.984807753012208");
    literal(cosC(4, 9), "0.9396926207859084");
    literal(sinC(4, 9), "0.3420201433256687");
    literal(foldedC(s3, cosC(2, 9)), "0.1503837331804353");
    literal(foldedC(s3, sinC(2, 9)), "0.8528685319524432");
    literal(foldedC(s3, cosC(4, 9)), "0.8137976813493737");
    literal(foldedC(s3, sinC(4, 9)), "0.2961981327260238");
    StageTransforms out;
    out.realOut = [](int, int, const CVec& hv) { return foldedNineRoot2(hv); };
    setRealOutputs(realInvGoodThomas(9, 2, false, {}, out));
}

}  // namespace zdt::gen
