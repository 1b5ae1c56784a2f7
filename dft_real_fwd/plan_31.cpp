// Length 31: the real forward RaderStep, p = 31, g = 3, r = 1 (M = 30, L = 15).
//   a[m] = x[3^m mod 31].  First transform GT 3 x 10, 3-point stage first: the
//   rows a[(10 n1 + 3 c) mod 30] through the real 3-point DirectPrimeDFT, then the
//   10-point transforms with root w10^3 (GT 2 x 5, pairs (c, c + 5) first) of the
//   real column 0 and the complex column 1.
//   Products: E0 = x0 - A0/30, F15 = -(sqrt31/30) A15, P[k] = 2 A[k] B[k]; Im P[10]
//   and Re P[5] formed already times sin(pi/3).
//   Even part: the real inverse of length 15 of V[j] = E[2j], GT 3 x 5 with the
//   3-point stage first: class 0 (E0; E10, conj E10) with the folded sin(pi/3)
//   Im E10, classes (E6; conj E14, conj E4) and (E12; conj E8, E2) through the
//   complex 3-point transform with root w3; then real-output 5-point transforms
//   with root e^(2 pi i 3/5); output (5 l1 + 3 l2) mod 15.
//   Odd part (alternating): the same plan on V = (F15, conj F13, ..., conj F1),
//   class 0 (F15; conj F5, F5) with the folded sin(pi/3) Re P5; y_F[l] = (-1)^l z[l].
//   Output l is X[21^l mod 31].
#include "constant_listings.h"
#include "real_rader31.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 31, "RaderStep (p = 31, g = 3), first transform GT 3x10 (10 = GT 2x5), both parts GT 3x5 (odd part alternating), folded at k = 5, 10", 192, 316, 40) {
    list3();
    list5();
    listRaderScales(31, 1);
    literal(raderRe3(31, 1, 10), "0.2959386939894704");
    literal(raderIm3(31, 1, 10), "0.12551343646454707");
    literal(raderRe3(31, 1, 5), "0.23110095991255428");
    literal(raderIm3(31, 1, 5), "0.2234405506187928");
    negatedAtStore({});
    setHalfSpectrum(realRader31(realInputs(), 1));
}

}  // namespace zdt::gen
