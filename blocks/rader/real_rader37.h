// The 37-point Rader steps in real form.  Real inverse (real output, root r):
// realInvRader37, below.
//
// The real forward RaderStep of 37 (g = 2, M = 36, L = 18), from y[0..36] to
// the half spectrum X[0..18] of X[k] = sum_n y[n] w37^(r n k).
//
//   First: GoodThomasStep 4 x 9, the real 4-point transforms (root w4) of the
//   classes a[(9 m1 + 4 m2) mod 36] first, then the 9-point CooleyTukeyStep
//   3 x 3 with root w9^4 (real for k1 = 0 and 2, complex for k1 = 1).
//   Products: E0 = y0 - A0/36, E18 = (sqrt37/36) A18, the doubled 2 A[k] B[k].
//   Second, in the reading whose output n is X[2^n mod 37], on the conjugated
//   products Y[k]: the even frequencies through the real inverse of length 18
//   (butterflies Y[4j] +- conj Y[18 - 4j], then two folded 9-point syntheses
//   with the root e^(2 pi i 2/9)); the odd ones, G[k] = i Y[k], split into
//   S_k, D_k = G[k] +- conj G[18 - k]: the sums through the folded 9-point
//   synthesis with the root e^(2 pi i 5/9), the differences through the same
//   synthesis with the rotations e^(2 pi i k/36) merged into its class 0 and
//   its twiddles.
#pragma once

#include "constant_listings.h"
#include "cooley_tukey.h"
#include "direct_prime.h"
#include "folded_nine_point.h"
#include "real_forward_lengths.h"
#include "real_inverse_rader.h"
#include "folded_turn.h"
#include "real_rader.h"
#include "real_steps.h"
#include "symmetric_prime.h"

namespace zdt::gen {

// The folded 9-point synthesis y[a + 3 b] = Z[a] + Re(T[a] w3^b) of the
// class-0 values Z[0..2] = h0 + the turned class-0 term, and the turned
// class-1 values T[0..2] (a = 0, 1, 2; b = 0, 1, 2).
inline RVec foldedSynthesis9(Real h0, const FoldedTurn& c0, const FoldedTurn T[3]) {
    Real Z[3];
    Z[0] = h0 + c0.re;
    Real z = h0 - c0.half;
    Z[1] = z + c0.im3;
    Z[2] = z - c0.im3;
    RVec y(9);
    for (int a = 0; a < 3; ++a) {
        y[a] = Z[a] + T[a].re;
        Real m = Z[a] - T[a].half;
        y[a + 3] = m + T[a].im3;
        y[a + 6] = m - T[a].im3;
    }
    return y;
}

// F9(h; rho)[mu] = h0 + sum_{k=1..4} Re(h_k rho^(k mu)), rho = e^(2 pi i rho9/9)
// with rho^3 = w3 (rho9 = 2 or 5).
inline RVec foldedNinePointSynthesis(Real h0, Cplx h1, Cplx h2, Cplx h3, Cplx h4, int rho9) {
    CVec W = directPrime({h1, h4, conj(h2)}, 1, Stage::Later);
    const FoldedTurn T[3] = {foldedTurn(W[0], 0, 9), foldedTurn(W[1], rho9, 9), foldedTurn(W[2], 2 * rho9, 9)};
    return foldedSynthesis9(h0, foldedTurn(h3, 0, 9), T);
}

inline RealRaderTransforms realRader37Transforms() {
    RealRaderTransforms plan;
    plan.first = [](const RVec& a) { return realGoodThomas(4, 9, real4(), realCooleyTukey3x3(), ct(3, 3, complexPrime(), complexPrime()))(a, 1); };
    // Output n of the second transform is X[2^n]; realRader reads entry l as
    // X[2^(-l)], which is X[2^n] for l = 0 and its conjugate for l = 18 - n.
    auto reading = [](const RVec& v, bool imag) {
        RVec y(18);
        y[0] = v[0];
        for (int n = 1; n < 18; ++n) y[18 - n] = imag ? -v[n] : v[n];
        return y;
    };
    plan.even = [reading](const CVec& E) {
        auto Y = [&E](int k) { return conj(E[k]); };
        Real P0 = E[0].re + E[18].re, Q0 = E[0].re - E[18].re;
        Cplx P[5], Q[5];
        for (int j = 1; j <= 4; ++j) {
            P[j] = Y(4 * j) + conj(Y(18 - 4 * j));
            Q[j] = Y(4 * j) - conj(Y(18 - 4 * j));
        }
        RVec fp = foldedNinePointSynthesis(P0, P[1], P[2], P[3], P[4], 2);
        RVec fq = foldedNinePointSynthesis(Q0, Q[1], Q[2], Q[3], Q[4], 2);
        RVec v(18);
        for (int mu = 0; mu < 9; ++mu) {
            v[2 * mu] = fp[mu];
            v[(2 * mu + 9) % 18] = fq[mu];
        }
        return reading(v, false);
    };
    plan.odd = [reading](const CVec& F) {
        auto G = [&F](int k) { return conj(F[k]); };  // G = i Y
        Cplx S[8], D[8];
        for (int k = 1; k <= 7; k += 2) {
            S[k] = G(k) + conj(G(18 - k));
            D[k] = G(k) - conj(G(18 - k));
        }
        Cplx G9 = G(9);
        RVec v(18);
        RVec fe = foldedNinePointSynthesis(G9.re, S[1], conj(S[7]), S[3], conj(S[5]), 5);
        // Odd n: h1 = D1 e^(i pi/18), h2 = conj(D7 e^(7 i pi/18)), h3 = D3 e^(i pi/6),
        // h4 = conj(D5 e^(5 i pi/18)), the rotations merged into the synthesis.
        CVec W = directPrime({D[1], -conj(D[5]), -D[7]}, 1, Stage::Later);
        const FoldedTurn T[3] = {foldedTurn(W[2], 1, 36), foldedTurn(W[0], 7, 12), foldedTurn(W[1], 5, 36)};
        RVec fo = foldedSynthesis9(-G9.im, foldedTurn(D[3], 1, 12), T);
        for (int mu = 0; mu < 9; ++mu) {
            v[2 * mu] = mu % 2 ? -fe[mu] : fe[mu];
            v[2 * mu + 1] = mu % 2 ? -fo[mu] : fo[mu];
        }
        return reading(v, true);
    };
    return plan;
}

// The real forward RaderStep of 37 with root w37^r.
inline CVec realRader37(const RVec& y, int r = 1) { return realRader(y, r, realRader37Transforms()); }

// The stored constants of realInvRader37 with root w37^-1 (r = 1), in the
// order of its block: the 3- and 9-point constants, 1/36, the pairs of
// k = 1..17, sqrt(37)/36, then the sqrt(3)|Im B|, sqrt(3)|Re B| of k = 12 and 6
// around the four nine-point twiddles with sin(pi/3) folded in.
inline void listRealInverseRader37() {
    const Const t = sinC(1, 3);
    const RaderDigits& d = raderDigits(37, 1);
    list3();
    list9();
    literal(raderInvM(37), d.invM);
    listRaderPairs(37, 36);
    literal(raderSqrtP(37), d.sqrtP);
    literal(raderIm3(37, 36, 12), "0.2721588822107601");
    literal(raderRe3(37, 36, 12), "0.10759967928361922");
    literal(foldedC(t, sinC(4, 9)), "0.2961981327260238");
    literal(foldedC(t, cosC(4, 9)), "0.8137976813493737");
    literal(foldedC(t, cosC(1, 9)), "0.6634139481689384");
    literal(foldedC(t, sinC(1, 9)), "0.5566703992264194");
    literal(raderIm3(37, 36, 6), "0.284990680667506");
    literal(raderRe3(37, 36, 6), "0.06654667595620217");
}

// The Rader step of 37 with root r (g = 2, M = 36, L = 18).
// First transform: the even frequencies by the real forward length-18
// arrangement (GT 2x9) of the doubled real parts; the odd frequencies by the
// odd-frequency transform of length 18 of the doubled imaginary parts, split
// m = c + 6q: 3-point odd-frequency transforms of (v[c], v[c+6], v[c+12]),
// then for k = 1, 5 mod 6 the twiddles w36^c and two complex 3-point
// transforms (even and odd c), for k = 3 mod 6 the pairs R_c - i R_(c+3)
// twiddled by w36^(3c) and one complex 3-point transform.
// Products with Im P[6], Im P[12] formed multiplied by sin(pi/3).
// Second transform: the real-output length-36 transform in the forward
// direction as GT 4x9, the 9-point transforms first (the folded nine-point
// step with root power 4 on the self-conjugate groups, a complex CT 3x3 on
// the odd group), the 4-point stage last; its output l goes to x[2^l mod 37].
inline RVec realInvRader37(int r, Real X0, const SpectrumFn& H) {
    const Const h = cosC(1, 3), t = sinC(1, 3);
    RealInvRaderTransforms plan;
    plan.evenPart = [](const RVec& u) { return realForward18()(u, 1); };
    plan.oddPart = [h, t](const RVec& v) {
        Cplx T[6];
        Real R[6];
        for (int c = 0; c < 6; ++c) {
            Real s = v[c + 6] + v[c + 12], d = v[c + 6] - v[c + 12];
            T[c] = {v[c] + d * h, -(s * t)};
            R[c] = v[c] - d;
        }
        Cplx W[6];
        W[0] = T[0];
        for (int c = 1; c < 6; ++c) W[c] = twiddle(T[c], c, 36);
        // Forward complex 3-point transforms (root w3).
        CVec E = complexInv3(-1, W[0], W[2], W[4]), O = complexInv3(-1, W[3], W[5], W[1]);
        CVec V(19);
        V[1] = E[0] + O[0];
        V[17] = conj(E[0] - O[0]);
        V[7] = E[1] - O[1];
        V[11] = conj(E[1] + O[1]);
        V[13] = E[2] + O[2];
        V[5] = conj(E[2] - O[2]);
        Cplx P0 = {R[0], -R[3]};
        Cplx P1 = twiddle(Cplx{R[1], -R[4]}, 3, 36), P2 = twiddle(Cplx{R[2], -R[5]}, 6, 36);
        CVec Q = complexInv3(-1, P0, P1, P2);
        V[3] = Q[0];
        V[15] = Q[1];
        V[9] = conj(Q[2]);
        return V;
    };
    plan.foldIm.assign(13, false);
    plan.foldIm[6] = plan.foldIm[12] = true;
    plan.second = [](const CVec& P) {
        // The inverse arrangement on the conjugated products is the forward
        // transform; Im P[6] and Im P[12] arrive multiplied by sin(pi/3).
        SpectrumFn hc = [&P](int k) { return k <= 18 ? conj(P[k]) : P[36 - k]; };
        StageTransforms nine;
        nine.realOut = [](int, int rr, const CVec& hv) {
            return foldedNine(rr, hv[0].re, hv[1], hv[2], hv[4], hv[3].re, hv[3].im);
        };
        nine.complexOut = [](int, int rr, const CVec& v) {
            return cooleyTukey(v, 3, 3, static_cast<int>(mod(-rr, 9)), Stage::Later, dp(), dp());
        };
        RVec z = realInvGoodThomas(4, 9, false, nine, {}, hc);
        RVec y(36);
        for (int l = 0; l < 36; ++l) y[l] = z[(36 - l) % 36];
        return y;
    };
    return realInvRader(37, r, X0, H, plan);
}

}  // namespace zdt::gen
