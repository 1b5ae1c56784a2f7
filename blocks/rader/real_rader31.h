// The 31-point Rader steps in real form.
//
// Real forward (real input, root r): realRader31, with the real inverse of
// length 15 of its even and odd parts (realInv15FoldedSin3).
// Real inverse (real output, root r): realInvRader31, with the real-input
// 15-point DFT of its first transform (realInput15).
#pragma once

#include "constant_listings.h"
#include "folded_nine_point.h"
#include "real_inverse_rader.h"
#include "real_output_five.h"
#include "symmetric_prime.h"
#include "real_rader.h"
#include "real_steps.h"

namespace zdt::gen {

// The real-input DFT of length 15 of f, GoodThomasStep 3x5: F[0..7].
inline CVec realInput15(const RVec& f) {
    const Const h = cosC(1, 3), t = sinC(1, 3);
    CVec G0(5), G1(5);
    for (int nb = 0; nb < 5; ++nb) {
        Real fa = f[(3 * nb) % 15], fb = f[(3 * nb + 5) % 15], fc = f[(3 * nb + 10) % 15];
        Real s = fb + fc;
        G0[nb] = realC(fa + s);
        G1[nb] = {fa - s * h, (fb - fc) * t};
    }
    CVec F0 = directPrime(G0, 3, Stage::Later), F1 = directPrime(G1, 3, Stage::Later);
    CVec F(8);
    F[0] = F0[0];
    F[3] = F0[1];
    F[6] = F0[2];
    F[5] = F1[0];
    F[2] = F1[4];
    F[7] = conj(F1[1]);
    F[4] = conj(F1[2]);
    F[1] = conj(F1[3]);
    return F;
}

// The real inverse of length 30 of the products P[0..15] (P[0], P[15] real, the
// others doubled) as GT 2x15 with the butterflies first: Z0,1[0] = P[0] +- P[15],
// Z0,1[h] = P[2h] +- conj P[15 - 2h] (h = 1..7); each Z through the real inverse of
// length 15 as GT 3x5 (3-point transforms with root 1 of the classes h = 5a + 3b,
// b = 0 real-output, b = 2 and 4 complex, then the real-output 5-point transform
// from the centre value first); c[(15 nu + 2 lambda) mod 30].
inline RVec realInv30ButterfliesFirst(const CVec& P) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    RVec c(30);
    for (int nu = 0; nu < 2; ++nu) {
        CVec Z(8);
        Z[0] = realC(nu ? P[0].re - P[15].re : P[0].re + P[15].re);
        for (int h = 1; h <= 7; ++h) Z[h] = nu ? P[2 * h] - conj(P[15 - 2 * h]) : P[2 * h] + conj(P[15 - 2 * h]);
        auto at = [&](int h) { return h <= 7 ? Z[h] : conj(Z[15 - h]); };
        Real T0[3];
        {
            const Real t = Z[0].re - Z[5].re * half, w = Z[5].im * s3;
            T0[0] = Z[0].re + Z[5].re;
            T0[1] = t - w;
            T0[2] = t + w;
        }
        const CVec T2 = complexInv3(1, at(6), at(11), at(1)), T4 = complexInv3(1, at(12), at(2), at(7));
        for (int a = 0; a < 3; ++a) {
            const RVec y = realOutputFive(T0[a], T2[a], T4[a]);
            for (int b = 0; b < 5; ++b) c[(15 * nu + 2 * ((5 * a + 3 * b) % 15)) % 30] = y[b];
        }
    }
    return c;
}

// The second transform of the Rader step of 31.
enum class Rader31Second {
    GoodThomas5x3x2,      // 2-point, then 3-point, then 5-point transforms
    ButterfliesThen3x5,   // realInv30ButterfliesFirst
};

// The Rader step of 31 with root r (g = 3, M = 30): first transform the
// real-input DFT of length 15 (realInput15) on u and on the alternated v;
// second transform by default GT 5x3x2 in real inverse form (2-point, then
// 3-point, then 5-point transforms), or the butterflies then two 15-point
// parts; result l goes to x[21^l mod 31].
inline RVec realInvRader31(int r, Real X0, const SpectrumFn& H,
                           Rader31Second second = Rader31Second::GoodThomas5x3x2) {
    return realInvRaderAlternated(31, r, X0, H, realInput15, [second](const CVec& P) {
        if (second == Rader31Second::ButterfliesThen3x5) return realInv30ButterfliesFirst(P);
        return realInvGoodThomas3(5, 3, 2, false, productSpectrum(P));
    });
}

// The real inverse of length 62 as GoodThomasStep 2x31 from the output side:
// the even-indexed half spectrum H(0), H(2), ..., H(30) and the odd-indexed one
// H(31), H(33), ... (H(33 + 2j) = conj H(29 - 2j)) each through the 31-point
// Rader step with root w31^-2 and the butterflies-first second transform, then
// x[2 n] = E[n] + O[n], x[(31 + 2 n) mod 62] = E[n] - O[n].  H(k) for any k mod 62,
// H(0) and H(31) real, the others doubled.
// The stored constants of realInverse62, in block order: the 3- and 5-point
// constants, 1/30, the pairs of k = 1..14 of the 31-point spectrum of the root
// w31^-2 (g = 3), then sqrt(31)/30 (the real inverse and the Hartley pair form
// of length 62).
inline void listRealInverseRader31Root29() {
    list3();
    list5();
    const RaderDigits& d = raderDigits(31, 29);
    literal(raderInvM(31), d.invM);
    listRaderPairs(31, 29);
    literal(raderSqrtP(31), d.sqrtP);
}

inline RVec realInverse62(const SpectrumFn& H) {
    const RVec E = realInvRader31(2, H(0).re, [&H](int j) { return H(2 * j); }, Rader31Second::ButterfliesThen3x5);
    const RVec O = realInvRader31(2, H(31).re, [&H](int j) { return H((31 + 2 * j) % 62); },
                                  Rader31Second::ButterfliesThen3x5);
    RVec x(62);
    for (int n = 0; n < 31; ++n) {
        x[2 * n] = E[n] + O[n];
        x[(31 + 2 * n) % 62] = E[n] - O[n];
    }
    return x;
}

// The real inverse of length 15 (GT 3 x 5) of the half spectrum V[0..7]
// (doubled pairs); f is sin(pi/3) Im V[5], formed with the products.
inline RVec realInv15FoldedSin3(const CVec& V, Real f) {
    const Const h = cosC(1, 3);
    auto at = [&](int j) { return j <= 7 ? V[j] : conj(V[15 - j]); };
    Real Z0[3];
    Z0[0] = V[0].re + V[5].re;
    Real t = V[0].re - V[5].re * h;
    Z0[1] = t + f;
    Z0[2] = t - f;
    CVec Z1 = directPrime({at(3), at(8), at(13)}, 1, Stage::Later);
    CVec Z2 = directPrime({at(6), at(11), at(1)}, 1, Stage::Later);
    RVec y(15);
    for (int l1 = 0; l1 < 3; ++l1) {
        RVec z = realOutputPrime(Z0[l1], {Cplx{}, Z1[l1], Z2[l1]}, 5, 3);
        for (int l2 = 0; l2 < 5; ++l2) y[(5 * l1 + 3 * l2) % 15] = z[l2];
    }
    return y;
}

// The inner transforms of the real forward RaderStep of 31 (g = 3, M = 30).
// First: GoodThomasStep 3 x 10 (10 = GT 2 x 5): the triples (a[m0], a[m0+10],
// a[m0+20]) through the real 3-point DirectPrimeDFT, the pairs (m0, m0 + 15),
// then the 5-point transforms.  Even part: the real inverse of length 15 (GT
// 3 x 5, 3-point stage first); odd part: the same on the alternated odd
// frequencies; sin(pi/3) folded into the products of frequencies 10 and 5.
inline RealRaderTransforms realRader31Transforms() {
    RealRaderTransforms plan;
    plan.foldEven = 10;
    plan.foldOdd = 5;
    plan.first = [](const RVec& a) {
        return realGoodThomas(3, 10, realPrime(), realGoodThomas(2, 5, realButterfly(), realPrime(), complexPrime()), gt(2, 5, bf(), complexPrime()))(a, 1);
    };
    plan.even = [](const CVec& E) {
        CVec V(8);
        for (int j = 0; j < 8; ++j) V[j] = E[2 * j];
        return realInv15FoldedSin3(V, E[10].im);  // E[10].im arrives as sin(pi/3) Im E10
    };
    plan.odd = [](const CVec& F) {
        CVec V(8);
        V[0] = F[15];
        for (int j = 1; j < 8; ++j) V[j] = conj(F[15 - 2 * j]);
        // F[5].im arrives as sin(pi/3) Im F5; Im V5 = -Im F5.
        RVec z = realInv15FoldedSin3(V, -F[5].im);
        for (int l = 1; l < 15; l += 2) z[l] = -z[l];
        return z;
    };
    return plan;
}
// The real forward RaderStep of 31 with root exponent r: X[0..15].
inline CVec realRader31(const RVec& y, int r) { return realRader(y, r, realRader31Transforms()); }

}  // namespace zdt::gen
