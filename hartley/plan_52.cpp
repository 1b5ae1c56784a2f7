// Hartley length 52: the real forward arrangement Good-Thomas 13x4 (the
// 13-point rows real forward Rader steps with root w13^4, first transform
// Good-Thomas 3x4, even part 2x3, odd part twiddled with the folded
// constants; the 4-point columns Cooley-Tukey 2x2 with root w4), then the
// combine.
#include "constant_listings.h"
#include "real_rader13.h"
#include "real_steps.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 52, "GoodThomasStep 13x4 (13 = RaderStep, 4 = CooleyTukeyStep 2x2), then HartleyCombine", 164,
                 464, 16) {
    list3();
    listRader(13, 4);
    literal(foldedC(cosC(1, 3), sinC(1, 3)), "0.4330127018922193");
    literal(foldedC(sinC(1, 3), sinC(1, 3)), "0.7499999999999999");
    const CVec X = realGoodThomas(13, 4, realRader13, real4(), complex4())(hartleyInputs(), 1);
    setHartleyOutputs(hartleyCombine(X, 52));
}

}  // namespace zdt::gen
