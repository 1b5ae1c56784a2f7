// Hartley length 63: the real forward arrangement Good-Thomas 7x9 (the
// 7-point rows with root w7^2; the 9-point columns with root w9^7 as
// Cooley-Tukey 3x3, the real column in real form), then the combine.
#include "constant_listings.h"
#include "real_forward_lengths.h"
#include "real_steps.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 63, "GoodThomasStep 7x9 (9 = CooleyTukeyStep 3x3), then HartleyCombine", 302, 550, 14) {
    listPrime(7, {2, 3, 1});
    list3();
    literal(cosC(7, 9), "0.17364817766693036");
    literal(sinC(7, 9), "0.984807753012208");
    literal(sinC(5, 9), "0.3420201433256687");
    literal(cosC(5, 9), "0.9396926207859084");
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    const CVec X =
        realGoodThomas(7, 9, realPrime(), realCooleyTukey3x3(), ct(3, 3, complexPrime(), complexPrime()))(hartleyInputs(), 1);
    setHartleyOutputs(hartleyCombine(X, 63));
}

}  // namespace zdt::gen
