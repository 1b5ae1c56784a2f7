// Length 42: GoodThomasStep 7 x 3 x 2, real form, input and output map
// n = (6 n1 + 14 n2 + 21 n3) mod 42, run as the 21-point GoodThomasStep 7 x 3
// with root w21^2 on the even samples and on the odd samples from x[21]
// (real 7-point DirectPrimeDFT with root w7^6, then the 3-point transform
// with root w3^2: column 0 real, columns 1 to 3 complex), then the 2-point
// butterflies across the two.
#include "constant_listings.h"
#include "real_forward_lengths.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 42, "GoodThomasStep 7x3x2", 136, 266, 8) {
    literal(cosC(1, 7), "0.62348980185873348");
    literal(cosC(2, 7), "0.22252093395631439");
    literal(cosC(3, 7), "0.90096886790241915");
    literal(sinC(1, 7), "0.7818314824680298");
    literal(sinC(2, 7), "0.97492791218182362");
    literal(sinC(3, 7), "0.43388373911755812");
    list3();
    negatedAtStore({1, 2, 3, 7, 8, 9, 10, 15, 16, 17});
    setHalfSpectrum(realGoodThomas(21, 2, realForward21(), realButterfly(), bf())(realInputs(), 1));
}

}  // namespace zdt::gen
