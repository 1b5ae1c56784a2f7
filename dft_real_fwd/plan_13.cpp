// Length 13: the real forward RaderStep, p = 13, g = 2, r = 1 (M = 12, L = 6).
//   a[m] = x[2^m mod 13] = x1, x2, x4, x8, x3, x6, x12, x11, x9, x5, x10, x7.
//   First transform GT 3 x 4 (3-point stage first) giving A[0..6]; X0 = x0 + A0;
//   products E0 = x0 - A0/12, E6 = (sqrt13/12) A6, P[k] = 2 A[k] B[k] for k = 1..5
//   (E[2], E[4] even, F[k] = -i P[k] odd); even part the real inverse of length 6,
//   odd part the twiddled arrangement of length 6; output l is X[2^-l mod 13]
//   (j = 1, 7, 10, 5, 9, 11: conjugates above 6).
#include "constant_listings.h"
#include "real_rader13.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 13, "RaderStep (p = 13, g = 2), first transform GT 3x4, even part GT 2x3, odd part twiddled", 41, 78, 16) {
    listRealRader13Inner();
    listRader(13, 1);
    negatedAtStore({});
    setHalfSpectrum(realRader13(realInputs(), 1));
}

}  // namespace zdt::gen
