// Length 27: CooleyTukeyStep 9 x 3, real form.  The classes x[c + 3 m], c = 0, 1, 2,
// through the real 9-point CooleyTukeyStep 3 x 3 (outputs 0..4); general
// twiddles w27^(c k1) for c = 1, 2, k1 = 1..4; column 0 through the real and
// columns 1..4 through the complex 3-point DirectPrimeDFT.  Outputs: column 0:
// X0, X9; column k1: X[k1], X[k1 + 9], conj X[k1 + 18] = X[9 - k1].
#include "constant_listings.h"
#include "real_forward_lengths.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 27, "CooleyTukeyStep 9x3 (9 = CooleyTukeyStep 3x3)", 110, 164, 14) {
    list3();
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.984807753012208");
    listTwiddles(27, {1, 2, 4, 8});
    negatedAtStore({1, 2, 3, 5, 6, 7, 8, 9});
    setHalfSpectrum(realForward27()(realInputs(), 1));
}

}  // namespace zdt::gen
