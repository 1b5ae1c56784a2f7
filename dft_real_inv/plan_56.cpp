// Length 56: GoodThomasStep 7x8 from the output side.  8-point transforms with
// root 7 of the columns k = 8 ka + 7 kb: column 0 (H[0], H[7], ..., H[28]) through
// the real radix-2 inverse of length 8, columns 1, 2, 3 complex (Cooley-Tukey 2x4,
// the butterflies that feed each (1 -+ i)/sqrt(2) rotation formed first, then the
// two products by sqrt(1/2), then the two additions); then real-output 7-point
// transforms with root 1 writing x[(8 na + 7 nb) mod 56], each cosine and sine sum
// a running sum from the centre value in pair order.
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_good_thomas.h"
#include "symmetric_prime.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 56, "GoodThomasStep 7x8 (real inverse), 8 = CT 2x4", 158, 368, 7, 54) {
    listHalf();
    list7();
    StageTransforms out;
    out.realOut = [](int p, int r, const CVec& hv) { return directRealOut(p, r, hv[0].re, hv); };
    setRealOutputs(realInvGoodThomas(7, 8, false, {}, out));
}

}  // namespace zdt::gen
