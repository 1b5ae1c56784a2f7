// Length 29: the real forward RaderStep, p = 29, g = 2, r = 1 (M = 28, L = 14).
//   a[m] = x[2^m mod 29].  First transform GT 7 x 4 (7-point stage first): the
//   rows a[(4 n1 + 7 c) mod 28] through the real 7-point DirectPrimeDFT with root
//   w7^4, then 4-point transforms with root +i (column 0 real, 1..3 complex).
//   Products: E0 = x0 - A0/28, E14 = (sqrt29/28) A14, P[k] = 2 A[k] B[k].
//   Even part: the real inverse of length 14, GT 2 x 7, 2-point stage first:
//   E0 +- E14, E4 +- conj E10, E8 +- conj E6, E12 +- conj E2, then the
//   real-output 7-point transform with root e^(2 pi i 2/7) of the sums (y_E[2q])
//   and of the differences (y_E[7 + 2q]).
//   Odd part, twiddled (L/2 = 7): s_j, d_j = F[2j+1] +- conj F[13-2j], j = 0..2;
//   the even outputs the real-output 7-point transform of (Re F7, conj s2,
//   conj s1, conj s0), with alternating signs; the differences turned by
//   e^(-i pi (2j+1)/14), then the same transform of (Im F7, conj d''2, conj d''1,
//   conj d''0) gives the odd outputs.
//   Output l is X[15^l mod 29].
#include "real_forward_plans.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 29, "RaderStep (p = 29, g = 2), first transform GT 7x4, even part GT 2x7, odd part twiddled", 210, 306, 34) {
    negatedAtStore({});
    setHalfSpectrum(realForwardPlan29(realInputs(), RaderSpectrumDigits::Computed));
}

}  // namespace zdt::gen
