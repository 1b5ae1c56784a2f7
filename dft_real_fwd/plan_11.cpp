// Length 11: DirectPrimeDFT (p = 11), real form: a_j = x[j] + x[11-j],
// b_j = x[j] - x[11-j]; Re k = x0 + sum_j cos(2 pi jk/11) a_j,
// Im k = -sum_j sin(2 pi jk/11) b_j, each product formed once.
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 11, "DirectPrimeDFT (p = 11)", 50, 60, 10) {
    literal(cosC(1, 11), "0.8412535328311812");
    literal(cosC(2, 11), "0.41541501300188644");
    literal(cosC(3, 11), "0.14231483827328514");
    literal(cosC(4, 11), "0.6548607339452851");
    literal(cosC(5, 11), "0.9594929736144974");
    literal(sinC(1, 11), "0.5406408174555976");
    literal(sinC(2, 11), "0.9096319953545183");
    literal(sinC(3, 11), "0.9898214418809327");
    literal(sinC(4, 11), "0.7557495743542583");
    literal(sinC(5, 11), "0.28173255684142967");
    negatedAtStore({3});
    setHalfSpectrum(realDirectPrime(realInputs()));
}

}  // namespace zdt::gen
