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
    list5();
    list3();
    listNinePointFoldedRoot4();
    StageTransforms out;
    out.realOut = [](int, int r, const CVec& hv) { return foldedNineOfHalf(r, hv); };
    setRealOutputs(realInvGoodThomas(9, 5, false, {}, out));
}

}  // namespace zdt::gen
