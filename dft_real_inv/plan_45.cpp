// Length 45: GoodThomasStep 9x5 from the output side.  The 5-point transforms
// with root 4 (the forward-looking root w5) of the spectrum classes
// X[(5 k1 + 9 t) mod 45] first, the self-conjugate class k1 = 0 real-output;
// then on each of the five columns the folded nine-point step with root power
// 5, writing x[(5 n1 + 9 n2) mod 45].
#include "constant_listings.h"
#include "folded_nine_point.h"
#include "real_inverse_good_thomas.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 45, "GoodThomasStep 9x5, 5 by DirectPrimeDFT with root 4, 9 = folded CT 3x3 with root power 5 (real inverse)",
         162, 300, 14, 44) {
    const Const s3 = sinC(1, 3);
    list5();
    list3();
    literal(sinC(4, 9), "0.3420201433256687");
    literal(cosC(4, 9), "0.9396926207859084");
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    literal(foldedC(s3, sinC(4, 9)), "0.2961981327260238");
    literal(foldedC(s3, cosC(4, 9)), "0.8137976813493737");
    literal(foldedC(s3, sinC(1, 9)), "0.5566703992264194");
    literal(foldedC(s3, cosC(1, 9)), "0.6634139481689384");
    StageTransforms out;
    out.realOut = [](int, int r, const CVec& hv) { return foldedNineOfHalf(r, hv); };
    setRealOutputs(realInvGoodThomas(9, 5, false, {}, out));
}

}  // namespace zdt::gen
