// Length 36: GoodThomasStep 9x4 from the output side.  Real-output 4-point
// transform (root i) of the self-conjugate group (Re 0, H[9], Re 18) and complex
// 4-point transforms of the groups (H[4], H[13], conj H[14], conj H[5]),
// (H[8], H[17], conj H[10], conj H[1]), (H[12], conj H[15], conj H[6], H[3]),
// (H[16], conj H[11], conj H[2], H[7]); then, for each residue class of the
// output modulo 4, the folded nine-point step with root power 4, writing
// x[(4 na + 9 nb) mod 36].
#include "folded_nine_point.h"
#include "real_inverse_good_thomas.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 36, "GoodThomasStep 9x4, 9 = folded CT 3x3 with root power 4 (real inverse)", 72, 198, 10, 34) {
    const Const s3 = sinC(1, 3);
    literal(cosC(1, 3), "0.5");
    literal(s3, "0.8660254037844386");
    literal(cosC(4, 9), "0.9396926207859084");
    literal(sinC(4, 9), "0.3420201433256687");
    literal(cosC(8, 9), "0.766044443118978");
    literal(sinC(8, 9), "0.6427876096865394");
    literal(foldedC(s3, sinC(4, 9)), "0.2961981327260238");
    literal(foldedC(s3, cosC(4, 9)), "0.8137976813493737");
    literal(foldedC(s3, cosC(8, 9)), "0.6634139481689384");
    literal(foldedC(s3, sinC(8, 9)), "0.5566703992264194");
    StageTransforms out;
    out.realOut = [](int, int r, const CVec& hv) { return foldedNineOfHalf(r, hv); };
    setRealOutputs(realInvGoodThomas(9, 4, false, {}, out));
}

}  // namespace zdt::gen
