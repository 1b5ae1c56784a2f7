// Length 19: the real forward RaderStep, p = 19, g = 2, r = 1 (M = 18, L = 9).
//   a[m] = x[2^m mod 19] = x1, x2, x4, x8, x16, x13, x7, x14, x9, x18, x17, x15, x11,
//   x3, x6, x12, x5, x10.
//   First transform GT 9 x 2 (9-point stage first): u0 = a[2 n1], u1 = a[2 n1 + 9]
//   through the real 9-point CT 3 x 3 with root w9^2, then butterflies: A[2 k1] =
//   U0 + U1, A[(2 k1 + 9) mod 18] = U0 - U1 (conjugated above 9).
//   Products: E0 = x0 - A0/18, F9 = -(sqrt19/18) A9, P[k] = 2 A[k] B[k]; Im P[6] and
//   Re P[3] formed already times sin(pi/3) (sqrt3 |Re B|, sqrt3 |Im B|).
//   Even part: CT 3 x 3 with the forward root w9 on V[j] = E[2j]: class 0 real
//   (E0; E6, conj E6), class 1 (E2; E8, conj E4) complex, class 2 its conjugate
//   (not formed); twiddles w9, w9^2 on class 1 with the imaginary parts formed
//   directly times sin(pi/3); real-output 3-point transforms over the classes;
//   output n is y_E[-n mod 9].
//   Odd part: twiddled arrangement in the conjugate reading, CT 3 x 3 of
//   (conj F1, conj F3, conj F5, conj F7, F9, F7, F5, F3, F1): class 0
//   (conj F1; conj F7, F5) complex, class 1 (conj F3, F9, F3) real after its
//   twiddles, class 2 the conjugate of class 0; class 0 turned by e^(-i pi/9),
//   e^(-2 i pi/9) (imaginary parts times sin(pi/3)); real-output 3-point
//   transforms with the factors e^(-i pi k2/3) merged in.
//   Output l is X[10^l mod 19] (j = 1, 10, 5, 12, 6, 3, 11, 15, 17).
#include "real_forward_plans.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 19, "RaderStep (p = 19, g = 2), first transform GT 9x2 (9 = CT 3x3, root w9^2), even part CT 3x3, odd part twiddled CT 3x3, folded at k = 3, 6", 108, 164, 36) {
    negatedAtStore({});
    setHalfSpectrum(realForwardPlan19(realInputs(), RaderSpectrumDigits::Computed));
}

}  // namespace zdt::gen
