// Length 31: RaderStep, p = 31, g = 3, r = 1 (M = 30, L = 15).
// The arrangement of the step: rader_31.h.
#include "constant_listings.h"
#include "plan.h"
#include "rader_31.h"

namespace zdt::gen {

// The last three arguments are the plan's totals: 384 real multiplications, 692 real additions and
// 40 constants. A constant added or dropped below changes the 40, in which list3() counts for two.
ZDT_PLAN(Complex, 31, "Rader(31), g = 3; first inner DFT 30 = GT 5x3x2, second inner DFT 30 = GT 3x5x2, "
                     "folded at k = 5, 10",
                 384, 692, 40) {
    constexpr int p = 31;
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");  // cos(2pi/5)
    literal(cosC(2, 5), "0.8090169943749475");                        // |cos(4pi/5)|
    literal(sinC(1, 5), "0.9510565162951535");                        // sin(2pi/5)
    literal(sinC(2, 5), "0.5877852522924731");                        // sin(4pi/5)
    list3();
    // Factor of the product at k = 0, 1/M with M = p - 1 = 30.
    literal(raderInvM(p), "0.03333333333333333");                     // 1/30
    // Doubled spectrum parts for k = 1..14, held as magnitudes. Each pair obeys Re2^2 + Im2^2 =
    // 4*31/900; for k = 1, 0.136187 + 0.001591 = 0.137778.
    literal(raderRe2(p, 1, 1), "0.36903542566078668");
    literal(raderIm2(p, 1, 1), "0.039882732919645308");
    literal(raderRe2(p, 1, 2), "0.3711833750943932");
    // Tiny beside its partner 0.37118, so the spellings, only 3.6e-17 apart, already differ in the
    // 15th significant digit.
    literal(raderIm2(p, 1, 2), "0.00082451883712574383", "0.00082451883712577982");
    literal(raderRe2(p, 1, 3), "0.31134062892750342");
    literal(raderIm2(p, 1, 3), "0.20210094150400285");
    literal(raderRe2(p, 1, 4), "0.057732967694591485");
    literal(raderIm2(p, 1, 4), "0.36666699090448956");
    literal(raderRe2(p, 1, 5), "0.26685240283098827");
    literal(raderIm2(p, 1, 5), "0.25800692409527648");
    literal(raderRe2(p, 1, 6), "0.30349444463155195");
    literal(raderIm2(p, 1, 6), "0.21370283071490567");
    literal(raderRe2(p, 1, 7), "0.031416009621091305");
    literal(raderIm2(p, 1, 7), "0.36985241937462743");
    literal(raderRe2(p, 1, 8), "0.22434412781271779");
    literal(raderIm2(p, 1, 8), "0.29571521789337918");
    literal(raderRe2(p, 1, 9), "0.12276133942171241");
    literal(raderIm2(p, 1, 9), "0.35029620511956006");
    literal(raderRe2(p, 1, 10), "0.34172056927689409");
    literal(raderIm2(p, 1, 10), "0.1449304326594425");
    literal(raderRe2(p, 1, 11), "0.36769149517109873");
    literal(raderIm2(p, 1, 11), "0.050801005468589573");
    literal(raderRe2(p, 1, 12), "0.34843862350987381");
    literal(raderIm2(p, 1, 12), "0.127938670558679");
    literal(raderRe2(p, 1, 13), "0.059213122397304592");
    literal(raderIm2(p, 1, 13), "0.36643087194413576");
    literal(raderRe2(p, 1, 14), "0.18536257780875892");
    literal(raderIm2(p, 1, 14), "0.3215874570406464");
    // Factor at k = 15, the middle of the spectrum, which has no conjugate partner and so is not
    // doubled: 0.18559 is half the common modulus 0.37118.
    literal(raderSqrtP(p), "0.1855921454276674");  // sqrt(31)/30
    // Folded constants for k = 10 and 5: the doubled parts above times sqrt(3)/2, here 0.144930 *
    // 0.866025 = 0.125513.
    literal(raderIm3(p, 1, 10), "0.12551343646454707");
    literal(raderRe3(p, 1, 10), "0.2959386939894704");
    literal(raderRe3(p, 1, 5), "0.23110095991255428");
    literal(raderIm3(p, 1, 5), "0.2234405506187928");
    // The 1 is r and must agree with the second argument of the spectrum constants above.
    setOutputs(raderThirtyOne(inputs(), 1));
}

}  // namespace zdt::gen
