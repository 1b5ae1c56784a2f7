// Length 26: GoodThomasStep 13x2 from the output side.  2-point transforms of
// the columns (Re 0, Re 13), (H[2], conj H[11]), .., (H[12], conj H[1]); then on the
// sums and on the differences the Rader step of 13 with root w13^2 (the spectrum
// of 13 for the root w13^-2), writing x[(2 m + 13 nb) mod 26].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_good_thomas.h"
#include "real_rader13.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 26, "GoodThomasStep 13x2, the 13 by RaderStep with root w13^2 (real inverse)", 88, 186, 18, 24) {
    listRealInvRader13(11, "0.4539935871705676", "0.25440746086019866", "0.3703419480749562", "0.3656229954876741");
    StageTransforms out;
    out.realOut = [](int p, int r, const CVec& hv) { return realInvPrimeFactor(realInvRader13, p, r, hv); };
    setRealOutputs(realInvGoodThomas(13, 2, false, {}, out));
}

}  // namespace zdt::gen
