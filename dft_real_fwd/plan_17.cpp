// Length 17: the real forward RaderStep, p = 17, g = 3, r = 1 (M = 16, L = 8).
//   a[m] = x[3^m mod 17] = x1, x3, x9, x10, x13, x5, x15, x11, x16, x14, x8, x7, x4,
//   x12, x2, x6.  First transform the real radix-2 plan of length 16 giving
//   A[0..8]; X0 = x0 + A0; E0 = x0 - A0/16, E8 = (sqrt17/16) A8, P[k] = 2 A[k] B[k]
//   for k = 1..7; even part the real inverse of length 8 (radix 2), odd part the
//   twiddled arrangement of length 8; output l is X[6^l mod 17]
//   (j = 1, 6, 2, 12, 4, 7, 8, 14: conjugates above 8).
#include "real_forward_plans.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 17, "RaderStep (p = 17, g = 3), first transform the real radix-2 plan of 16, even part radix 2, odd part twiddled", 54, 116, 19) {
    negatedAtStore({});
    setHalfSpectrum(realForwardPlan17(realInputs()));
}

}  // namespace zdt::gen
