// The 43-point Rader steps in real form.  Real inverse (real output, root r):
// realInvRader43, at the end of this file.
//
// The real forward RaderStep of 43 (g = 3, M = 42, L = 21), from y[0..42] to
// the half spectrum X[0..21] of X[k] = sum_n y[n] w43^(r n k).
//
// Both inner transforms use the three-factor Good map of 42 = 7 * 3 * 2,
// index (6 j1 + 14 j2 + 21 j3) mod 42.
//   First: the butterflies y[n] +- y[43 - n] (the 2-point stage), then the
//   real 7-point DirectPrimeDFT with root w7^6 and the 3-point transforms with
//   root w3^2 (real for k1 = 0, complex for k1 = 1..3) on both halves.
//   Products: E0 = y0 - A0/42, F21 = -(sqrt43/42) A21, the doubled 2 A[k] B[k];
//   Im P[14] and Re P[7] formed already times sin(pi/3).
//   Second: the same map with the stages 3, 7, 2: for each half (the even
//   frequencies give the real parts, the odd ones, as F = -i P, the imaginary
//   parts) the 3-point transforms with root w3 over the triples that the first
//   transform formed together, then the real-output 7-point transforms with
//   root w7; the 2-point stage costs nothing.  Output l = (6 l1 + 14 l2) mod 42
//   is X[3^(-l) mod 43].
#pragma once

#include "constant_listings.h"
#include "real_forward_lengths.h"
#include "real_inverse_good_thomas.h"
#include "real_inverse_rader.h"
#include "real_rader.h"
#include "real_steps.h"
#include "symmetric_prime.h"

namespace zdt::gen {

// One half of the second transform: Z(kappa) gives the handed-on value of
// index kappa (kappa = 0..41, of the parity of the half); returns c[l] for
// the even l = 0, 2, ..., 40 at position l / 2.
inline RVec realOutputGoodThomas3x7(const std::function<Cplx(int)>& Z, int k3) {
    const Const h = cosC(1, 3);
    auto kappa = [k3](int k1, int j) { return (6 * k1 + 14 * j + 21 * k3) % 42; };
    CVec Q[4];
    {
        Real z0 = Z(kappa(0, 0)).re;
        Cplx z1 = Z(kappa(0, 1));  // Im z1 arrives as sin(pi/3) times the doubled part
        Real t = z0 - z1.re * h;
        Q[0] = {realC(z0 + z1.re), realC(t + z1.im), realC(t - z1.im)};
    }
    for (int k1 = 1; k1 <= 3; ++k1) Q[k1] = directPrime({Z(kappa(k1, 0)), Z(kappa(k1, 1)), Z(kappa(k1, 2))}, 1, Stage::Later);
    RVec c(21);
    for (int l2 = 0; l2 < 3; ++l2) {
        RVec R = realOutputPrime(Q[0][l2].re, {Cplx{}, Q[1][l2], Q[2][l2], Q[3][l2]}, 7, 6);
        for (int l1 = 0; l1 < 7; ++l1) c[((6 * l1 + 14 * l2) % 42) / 2] = R[l1];
    }
    return c;
}

inline RealRaderTransforms realRader43Transforms() {
    RealRaderTransforms plan;
    plan.foldEven = 14;
    plan.foldOdd = 7;
    plan.first = [](const RVec& a) { return realGoodThomas(2, 21, realButterfly(), realForward21(), gt(7, 3, complexPrime(), complexPrime()))(a, 1); };
    // The halves in the reading of realRader: entry l' = 0..20 is X[3^(-l')];
    // an odd l' is the even index l = l' + 21, whose value is the conjugate.
    auto reorder = [](const RVec& c, bool imag) {
        RVec y(21);
        for (int l = 0; l < 42; l += 2) {
            if (l <= 20) y[l] = c[l / 2];
            else y[l - 21] = imag ? -c[l / 2] : c[l / 2];
        }
        return y;
    };
    plan.even = [reorder](const CVec& E) {
        auto Z = [&E](int k) { return k <= 21 ? E[k] : conj(E[42 - k]); };
        return reorder(realOutputGoodThomas3x7(Z, 0), false);
    };
    plan.odd = [reorder](const CVec& F) {
        auto Z = [&F](int k) { return k <= 21 ? F[k] : conj(F[42 - k]); };
        return reorder(realOutputGoodThomas3x7(Z, 1), true);
    };
    return plan;
}

// The real forward RaderStep of 43 with root w43^r.
inline CVec realRader43(const RVec& y, int r = 1) { return realRader(y, r, realRader43Transforms()); }

// The stored constants of realInvRader43 with root w43^-1 (r = 1), in the
// order of its block: the 7- and 3-point constants, 1/42, the pairs of
// k = 1..20, sqrt(43)/42, then sqrt(3)|Re B|, sqrt(3)|Im B| of k = 14 and 7.
inline void listRealInverseRader43() {
    const RaderDigits& d = raderDigits(43, 1);
    list7();
    list3();
    literal(raderInvM(43), d.invM);
    listRaderPairs(43, 42);
    literal(raderSqrtP(43), d.sqrtP);
    literal(raderRe3(43, 42, 14), "0.19928292074129883");
    literal(raderIm3(43, 42, 14), "0.18279925930237645");
    literal(raderRe3(43, 42, 7), "0.26941944816959057");
    literal(raderIm3(43, 42, 7), "0.023289754156571713");
}

// The Rader step of 43 with root r in real inverse form (g = 3, M = 42, L = 21).
// First transform: the even frequencies by the real forward length-21
// arrangement (GT 7x3) of the doubled real parts, the odd ones by the same
// arrangement of the alternated doubled imaginary parts (U[(21 + 2 j) mod 42]
// = V[j]).  Products with Im P[7], Im P[14] formed multiplied by sin(pi/3).
// Second transform: the real inverse of length 42 as GT 7x2x3, the 3-point
// transforms first (the self-conjugate ones taking the folded parts as they
// are), then the 2-point and the 7-point transforms; output l goes to
// x[3^-l mod 43].
inline RVec realInvRader43(int r, Real X0, const SpectrumFn& H) {
    RealInvRaderTransforms plan;
    plan.evenPart = [](const RVec& u) { return realForward21()(u, 1); };
    plan.oddPart = [](const RVec& w) {
        RVec v(21);
        for (int m = 0; m < 21; ++m) v[m] = m % 2 ? -w[m] : w[m];
        CVec V = realForward21()(v, 1), U(22);
        U[21] = V[0];
        for (int k = 1; k < 21; k += 2) U[k] = conj(V[(21 - k) / 2]);
        return U;
    };
    plan.foldIm.assign(15, false);
    plan.foldIm[7] = plan.foldIm[14] = true;
    plan.second = [](const CVec& P) {
        SpectrumFn h = [&P](int k) { return k <= 21 ? P[k] : conj(P[42 - k]); };
        return realInvGoodThomas3(7, 2, 3, false, h, true);
    };
    return realInvRader(43, r, X0, H, plan);
}

}  // namespace zdt::gen
