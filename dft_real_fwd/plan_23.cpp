// Length 23: the real forward RaderStep, p = 23, g = 5, r = 1 (M = 22, L = 11).
//   a[m] = x[5^m mod 23] = x1, x5, x2, x10, x4, x20, x8, x17, x16, x11, x9, x22,
//   x18, x21, x13, x19, x3, x15, x6, x7, x12, x14.
//   First transform GT 2 x 11 (the arithmetic of the length-22 plan): butterflies
//   on the pairs (x1, x22), (x2, x21), ..., (x12, x11), then the real 11-point
//   DirectPrimeDFT with root w11^2 of the sums (A0, A2, ..., A10) and of the
//   differences (A11 and the conjugates A9, ..., A1).
//   Products: E0 = x0 - A0/22, F11 = -(sqrt23/22) A11, P[k] = 2 A[k] B[k].
//   Even part: V = (E0, E2, ..., E10) through the nested real inverse RaderStep
//   of 11 gives y_E; odd part (alternating): V = (F11, conj F9, ..., conj F1)
//   gives z, y_F[l] = (-1)^l z[l].
//   Nested step (g = 2, root w11^-1) from V[0..5] with doubled pairs to z[0..10]:
//   b = (V1, V2, V4, conj V3, V5); the real 5-point DirectPrimeDFT of Re b gives
//   A'0, A'2, A'4, the one with root w5^-1 of (Im b0, -Im b1, Im b2, -Im b3, Im b4)
//   gives -i A'5, -i A'3, -i A'1; z0' = V0 - A'0/10, (sqrt11/10) A'5 and the
//   doubled products 2 A'[k] B'[k] (k = 1..4); the real inverse of length 10
//   (GT 2 x 5, pairs (k, k + 5) first, then two real-output 5-point transforms
//   with root e^(2 pi i 2/5)); output l is z[6^l mod 11], z0 = V0 + A'0.
//   Output l is X[14^l mod 23] (j = 1, 14, 12, 7, 6, 15, 3, 19, 13, 21, 18).
#include "constant_listings.h"
#include "real_rader23.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 23, "RaderStep (p = 23, g = 5), first transform GT 2x11 (11 = Direct(11), root w11^2), both parts a nested real inverse RaderStep of 11", 242, 300, 46) {
    list11();
    listRaderScales(23, 1);
    listRader(11, 10);
    list5();
    negatedAtStore({});
    setHalfSpectrum(realRader23(realInputs(), 1));
}

}  // namespace zdt::gen
