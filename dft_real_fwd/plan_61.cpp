// Length 61: the real forward RaderStep, p = 61, g = 2, r = 1 (M = 60, L = 30),
// first transform the arithmetic of the length 60 (GT 3 x 5 x 4), second
// transform the real inverse of length 30 and the odd-frequency transform of
// length 30 (see real_rader61.h).
#include "constant_listings.h"
#include "real_fwd.h"
#include "real_rader61.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 61, "RaderStep (p = 61, g = 2), first transform GT 3x5x4, even part GT 2x5x3, odd part twiddled GT 5x3", 415, 762, 80) {
    const Const s3 = sinC(1, 3);
    list3();
    literal(cosC(2, 5), "0.8090169943749475");
    literal(cosC(1, 5), "0.30901699437494745");
    literal(sinC(2, 5), "0.5877852522924731");
    literal(sinC(1, 5), "0.9510565162951535");
    listRaderSpectrum61();
    literal(raderIm3(61, 1, 20), "0.22541108450079606");
    literal(raderRe3(61, 1, 20), "0.004814178798955376");
    literal(raderIm3(61, 1, 10), "0.19989127771018622");
    literal(raderRe3(61, 1, 10), "0.10429194805315763");
    listRotations60();
    literal(foldedC(s3, cosC(1, 3)), "0.4330127018922193");
    literal(foldedC(s3, s3), "0.7499999999999999");
    negatedAtStore({});
    setHalfSpectrum(realRader61(realInputs()));
}

}  // namespace zdt::gen
