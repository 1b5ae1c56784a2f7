// Length 17: the real forward RaderStep, p = 17, g = 3, r = 1 (M = 16, L = 8).
//   a[m] = x[3^m mod 17] = x1, x3, x9, x10, x13, x5, x15, x11, x16, x14, x8, x7, x4,
//   x12, x2, x6.  First transform the real radix-2 plan of length 16 giving
//   A[0..8]; X0 = x0 + A0; E0 = x0 - A0/16, E8 = (sqrt17/16) A8, P[k] = 2 A[k] B[k]
//   for k = 1..7; even part the real inverse of length 8 (radix 2), odd part the
//   twiddled arrangement of length 8; output l is X[6^l mod 17]
//   (j = 1, 6, 2, 12, 4, 7, 8, 14: conjugates above 8).
#include "constant_listings.h"
#include "real_rader17.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 17, "RaderStep (p = 17, g = 3), first transform the real radix-2 plan of 16, even part radix 2, odd part twiddled", 54, 116, 19) {
    listRealRader17Inner();
    listRader(17, 1, "0.0625", "0.2576941016011038",
              {{"0.2906530375466148", "0.425612278682049"},
               {"0.3809911760447736", "0.347088927763506"},
               {"0.07814056923069293", "0.5094301241979152"},
               {"0.31717619283272513", "0.40623178445333147"},
               {"0.1165738748337385", "0.5020314050995693"},
               {"0.039110758925753275", "0.5139020806887744"},
               {"0.5103666946839882", "0.07176933159324189"}});
    negatedAtStore({});
    setHalfSpectrum(realRader17(realInputs(), 1));
}

}  // namespace zdt::gen
