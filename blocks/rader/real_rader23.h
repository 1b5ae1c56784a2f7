// The 23-point Rader steps in real form.
//
// Real forward (real input, root r): realRader23, both parts through the
// real inverse 11-point step realInvRader11Gt2x5 (or, as an option, through
// direct real-output 11-point transforms).
// Real inverse (real output, root r): realInvRader23.
// Hartley (root r): hartley23, the real forward step with the direct second
// transform followed by its outputs e(l) +- o(l).
#pragma once

#include "constant_listings.h"
#include "hartley_combine.h"
#include "real_inverse_rader.h"
#include "real_rader.h"
#include "real_rader11.h"
#include "real_steps.h"
#include "symmetric_prime.h"

namespace zdt::gen {

// The Rader step of 23 with root r (g = 5, M = 22): first transform direct
// real-input 11-point DFTs of u and of the alternated v; second transform GT
// 2x11 in real inverse form (direct real-output 11-point transforms with root
// 2, then 2-point transforms); result l goes to x[14^l mod 23].
inline RVec realInvRader23(int r, Real X0, const SpectrumFn& H) {
    return realInvRaderAlternated(23, r, X0, H, realInputPrime, [](const CVec& P) {
        StageTransforms spectrumStage;
        spectrumStage.realOut = [](int p, int r, const CVec& hv) { return directRealOut(p, r, hv[0].re, hv); };
        return realInvGoodThomas(2, 11, false, spectrumStage, {}, productSpectrum(P));
    });
}

// How the second transform of the real forward RaderStep of 23 takes the
// 11-point transforms of its two parts: through the nested real inverse Rader
// step of 11 (realInvRader11Gt2x5), or directly (the real-output 11-point
// transform in symmetric form with root e^(+2 pi i/11), every sum from the
// left: directRealOut).
enum class ElevenPointSecond { Rader, Direct };

// The inner transforms of the real forward RaderStep of 23 (g = 5, M = 22).
// First: GoodThomasStep 2 x 11, butterflies on the pairs, then the real
// 11-point DirectPrimeDFT with root w11^2 of the sums and of the differences.
// Even part: the 11-point transform of V = (E0, E2, ..., E10) gives y_E; odd
// part (alternating): that of V = (F11, conj F9, ..., conj F1) gives z,
// y_F[l] = (-1)^l z[l].
inline RealRaderTransforms realRader23Transforms(ElevenPointSecond second = ElevenPointSecond::Rader) {
    RealRaderTransforms plan;
    plan.first = [](const RVec& a) {
        return realGoodThomas(2, 11, realButterfly(), realPrime(), complexPrime())(a, 1);
    };
    auto eleven = [second](const CVec& V) {
        return second == ElevenPointSecond::Rader ? realInvRader11Gt2x5(V) : directRealOut(11, 1, V[0].re, V);
    };
    plan.even = [eleven](const CVec& E) { return eleven({E[0], E[2], E[4], E[6], E[8], E[10]}); };
    plan.odd = [eleven](const CVec& F) {
        RVec z = eleven({F[11], conj(F[9]), conj(F[7]), conj(F[5]), conj(F[3]), conj(F[1])});
        for (int l = 1; l < 11; l += 2) z[l] = -z[l];
        return z;
    };
    return plan;
}

// The constants of the real forward RaderStep of 23 with root w23^2, in block
// order: the 11-point constants, the spectrum of 23 for the root w23^2, the
// spectrum of 11 for the root w11^-1 of its second transform, the 5-point
// constants.
inline void listRealRader23Root2() {
    list11();
    listRader(23, 2);
    listRader(11, 10);
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.80901699437494745");
    literal(sinC(1, 5), "0.95105651629515353");
    literal(sinC(2, 5), "0.58778525229247314");
}

// The real forward RaderStep of 23 with root exponent r: X[0..11].
inline CVec realRader23(const RVec& y, int r) { return realRader(y, r, realRader23Transforms()); }

// The 23-point Hartley transform with root w23^r, Hc[k] = sum_n u[n]
// cas(2 pi r n k/23): the real forward RaderStep of 23 with the direct
// 11-point second transform (pairs u[5^m] +- u[23 - 5^m] first; e(l) the
// real-output 11-point transform of the even products, o(l) that of the odd
// products alternated), then Hc[5^-l] = e(l) + o(l) and
// Hc[23 - 5^-l] = e(l) - o(l).
inline RVec hartley23(const RVec& u, int r) {
    return hartleyCombine(realRader(u, r, realRader23Transforms(ElevenPointSecond::Direct)), 23);
}

// The constants of hartley23 with root w23^r (r = 1 or 2), in block order:
// the 11-point constants in pair order 1, 5, 3, 4, 2, 1/22, the spectrum
// pairs of the root (the imaginary part first at the k where it is listed
// first), sqrt(23)/22.
inline void listHartley23(int r) {
    listPrime(11, {1, 5, 3, 4, 2});
    const RaderDigits& d = raderDigits(23, r);
    literal(raderInvM(23), d.invM);
    listRaderPairs(23, r, r == 1 ? std::vector<int>{1, 3, 7} : std::vector<int>{1, 3, 5, 6, 7});
    literal(raderSqrtP(23), d.sqrtP);
}

}  // namespace zdt::gen
