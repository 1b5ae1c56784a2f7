// Whole real forward plans with their constant listings, each one function:
// the real forward plan of that length runs it, and so does the Hartley plan
// of the same length, which combines the half spectrum it returns.  Each
// lists its stored literals in the block's order, then builds X[0..N/2] from
// the N real samples x.
#pragma once

#include "constant_listings.h"
#include "real_rader13.h"
#include "real_rader17.h"
#include "real_rader19.h"
#include "real_rader29.h"
#include "real_rader41.h"
#include "real_rader47.h"
#include "real_rader59.h"
#include "real_rader61.h"
#include "real_steps.h"

namespace zdt::gen {

// The digits of the Rader spectrum pairs 2|Re B[k]|, 2|Im B[k]| where a real
// forward plan stores the values computed from their formula: the listed
// table, or the computed values (several differ from the listed digits by an
// ulp or two).
enum class RaderSpectrumDigits { Listed, Computed };

// Length 50: GoodThomasStep 25x2, the 25-point rows CooleyTukeyStep 5x5 with
// root w25^2 (real 5-point transforms on the classes, twiddles w25^(2 q j),
// real column 0 and complex columns 1, 2), then the butterflies of the rows.
inline CVec realForwardPlan50(const RVec& x) {
    list5();
    listTwiddles(25, {2, 4, 6, 8, 12, 16});
    return realGoodThomas(25, 2, realCooleyTukey(5, 5, realPrime(), realPrime(), complexPrime()), realButterfly(), bf())(x, 1);
}

// Length 17: the RaderStep (g = 3) with root w17, first transform the real
// radix-2 plan of 16, even part radix 2, odd part twiddled.
inline CVec realForwardPlan17(const RVec& x) {
    listRealRader17Inner();
    listRader(17, 1);
    return realRader17(x, 1);
}

// Length 19: the RaderStep (g = 2) with root w19, first transform GT 9x2 (9 =
// CT 3x3 with root w9^2), even part CT 3x3, odd part twiddled CT 3x3, with
// sin(pi/3) folded into the products of k = 3 and 6 and into the twiddles.
// The pairs 2|Re B[k]|, 2|Im B[k]| are the listed ones or, as the real forward
// kernel of 19 stores them, the values computed from their formula.
inline CVec realForwardPlan19(const RVec& x, RaderSpectrumDigits digits) {
    const Const s3 = sinC(1, 3);
    list3();
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.984807753012208");
    literal(cosC(1, 18), "0.9396926207859084");
    literal(sinC(1, 18), "0.3420201433256687");
    literal(foldedC(s3, cosC(1, 9)), "0.6634139481689384");
    literal(foldedC(s3, sinC(1, 9)), "0.5566703992264194");
    literal(foldedC(s3, cosC(2, 9)), "0.1503837331804353");
    literal(foldedC(s3, sinC(2, 9)), "0.8528685319524432");
    literal(foldedC(s3, cosC(1, 18)), "0.8137976813493737");
    literal(foldedC(s3, sinC(1, 18)), "0.2961981327260238");
    listRaderScales(19, 1);
    if (digits == RaderSpectrumDigits::Listed) listRaderPairs(19, 1);
    literal(raderRe3(19, 1, 6), "0.1282501103672912");
    literal(raderIm3(19, 1, 6), "0.3993467604935634");
    literal(raderRe3(19, 1, 3), "0.41742714680344134");
    literal(raderIm3(19, 1, 3), "0.04099393903327811");
    return realRader19(x, 1);
}

// Length 26: GoodThomasStep 13x2 in real form, the 13-point rows RaderSteps
// with root w13^2, then the butterflies of the columns.
inline CVec realForwardPlan26(const RVec& x) {
    listRealRader13Inner();
    listRader(13, 2);
    return realGoodThomas(13, 2, realRader13, realButterfly(), bf())(x, 1);
}

// Length 38: GoodThomasStep 19x2 in real form, the 19-point rows RaderSteps
// with root w19^2 (sin(pi/3) folded as in length 19), then the butterflies.
inline CVec realForwardPlan38(const RVec& x) {
    const Const s3 = sinC(1, 3);
    list3();
    literal(cosC(1, 18), "0.93969262078590843");
    literal(sinC(1, 18), "0.34202014332566871");
    literal(cosC(1, 9), "0.76604444311897801");
    literal(sinC(1, 9), "0.64278760968653936");
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.98480775301220802");
    literal(foldedC(s3, cosC(1, 18)), "0.81379768134937369");
    literal(foldedC(s3, sinC(1, 18)), "0.2961981327260238");
    literal(foldedC(s3, cosC(1, 9)), "0.66341394816893839");
    literal(foldedC(s3, sinC(1, 9)), "0.55667039922641937");
    literal(foldedC(s3, cosC(2, 9)), "0.1503837331804353");
    literal(foldedC(s3, sinC(2, 9)), "0.85286853195244317");
    listRader(19, 2);
    literal(raderRe3(19, 2, 3), "0.24421536600572996");
    literal(raderIm3(19, 2, 3), "0.34100554384439735");
    literal(raderRe3(19, 2, 6), "0.40996949469009136");
    literal(raderIm3(19, 2, 6), "0.088605526630549533");
    return realGoodThomas(19, 2, realRader19Step(Rader19OddReading::Conjugated), realButterfly(), bf())(x, 1);
}

// Length 39: GoodThomasStep 13x3 in real form, the 13-point rows RaderSteps
// with root w13^3, then the 3-point transforms of the columns.
inline CVec realForwardPlan39(const RVec& x) {
    list3();
    listRader(13, 3);
    literal(foldedC(cosC(1, 3), sinC(1, 3)), "0.4330127018922193");
    literal(foldedC(sinC(1, 3), sinC(1, 3)), "0.74999999999999989");
    return realGoodThomas(13, 3, realRader13, realPrime(), complexPrime())(x, 1);
}

// Length 57: GoodThomasStep 19x3, the residue classes x[(3 j + 19 c) mod 57]
// (c = 0, 1, 2) through the real 19-point RaderStep with root w19^3 (the
// spectrum of r = 3, sin(pi/3) folded as in length 19, the odd part read in
// kernel order with its outputs reversed), then the 3-point transforms of the
// columns k1 = 0..9 with root w3 (column 0 real, the others complex).
inline CVec realForwardPlan57(const RVec& x) {
    const Const s3 = sinC(1, 3);
    list3();
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.984807753012208");
    literal(sinC(1, 18), "0.3420201433256687");
    literal(cosC(1, 18), "0.9396926207859084");
    literal(raderInvM(19), "0.05555555555555555");
    listRaderPairs(19, 3, {2, 3});
    literal(raderSqrtP(19), "0.24216105241892633");
    literal(raderRe3(19, 3, 6), "0.40996949469009136");
    literal(raderIm3(19, 3, 6), "0.08860552663054953");
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    literal(foldedC(s3, sinC(1, 9)), "0.5566703992264194");
    literal(foldedC(s3, cosC(1, 9)), "0.6634139481689384");
    literal(foldedC(s3, cosC(2, 9)), "0.1503837331804353");
    literal(foldedC(s3, sinC(2, 9)), "0.8528685319524432");
    literal(raderRe3(19, 3, 3), "0.24421536600572996");
    literal(raderIm3(19, 3, 3), "0.34100554384439735");
    literal(foldedC(s3, cosC(1, 18)), "0.8137976813493737");
    literal(foldedC(s3, sinC(1, 18)), "0.2961981327260238");
    return realGoodThomas(19, 3, realRader19Step(Rader19OddReading::Reversed), realPrime(), complexPrime())(x, 1);
}

// Length 29: the RaderStep (g = 2) with root w29, first transform GT 7x4,
// even part GT 2x7, odd part twiddled.
inline CVec realForwardPlan29(const RVec& x, RaderSpectrumDigits digits) {
    list7();
    if (digits == RaderSpectrumDigits::Listed) listRader(29, 1);
    else listRaderScales(29, 1);
    return realRader29(x, 1);
}

// Length 58: GoodThomasStep 2x29, the butterflies x[2n] +- x[(2n + 29) mod 58]
// first, then the sums and the differences each through the real 29-point
// RaderStep with root w29^2 (first transform GT 7x4, even part GT 2x7, odd
// part split by the parity of the output).
inline CVec realForwardPlan58(const RVec& x) {
    listRealRader29Root2();
    return realGoodThomas(2, 29, realButterfly(), realRader29, bf())(x, 1);
}

// Length 41: the RaderStep (g = 6) with root w41, first transform GT 5x8,
// even part GT 5x4, odd part CT 4x5 with twiddles of w40, its 5-point sums
// grouped as `grouping` says.
inline CVec realForwardPlan41(const RVec& x, Rader41OddGrouping grouping) {
    listRader41Inner({2, 1});
    listRader(41, 1);
    return realRader41(x, 1, grouping);
}

// Length 47: the RaderStep (g = 5) with root w47, first transform GT 23x2 of
// 23-point Rader steps, second transform 23-point real inverse Rader steps.
inline CVec realForwardPlan47(const RVec& x) {
    listRader(47, 1);
    listRealRader23Root2();
    listRader(23, 22);
    return realRader47(x);
}

// Length 59: the RaderStep (g = 2) with root w59, first transform GT 29x2 of
// 29-point Rader steps, second transform 29-point real inverse Rader steps.
inline CVec realForwardPlan59(const RVec& x) {
    listRealRader29Root2();
    listRader(59, 1);
    list7();
    listRader(29, 1);
    return realRader59(x);
}

// Length 61: the RaderStep (g = 2) with root w61, first transform GT 3x5x4,
// even part GT 2x5x3, odd part twiddled GT 5x3.
inline CVec realForwardPlan61(const RVec& x) {
    const Const s3 = sinC(1, 3);
    list3();
    literal(cosC(2, 5), "0.8090169943749475");
    literal(cosC(1, 5), "0.30901699437494745");
    literal(sinC(2, 5), "0.5877852522924731");
    literal(sinC(1, 5), "0.9510565162951535");
    listRader(61, 1);
    literal(raderIm3(61, 1, 20), "0.22541108450079606");
    literal(raderRe3(61, 1, 20), "0.004814178798955376");
    literal(raderIm3(61, 1, 10), "0.19989127771018622");
    literal(raderRe3(61, 1, 10), "0.10429194805315763");
    listRotations60();
    literal(foldedC(s3, cosC(1, 3)), "0.4330127018922193");
    literal(foldedC(s3, s3), "0.7499999999999999");
    return realRader61(x);
}

}  // namespace zdt::gen
