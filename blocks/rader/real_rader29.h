// The 29-point Rader steps in real form.
//
// Real forward (real input, root r): realRader29.
// Real inverse (real output, root r): realInvRader29, with the odd-frequency
// 7-point transform of its first transform (oddFrequency7).
#pragma once

#include "constant_listings.h"
#include "real_inverse_rader.h"
#include "symmetric_prime.h"
#include "real_rader.h"
#include "real_steps.h"

namespace zdt::gen {

// The odd-frequency transform of length 7 of e: E[k] for k = 1, 3, 5 and E[7].
inline CVec oddFrequency7(const RVec& e) {
    Real d[4], t[4];
    for (int q = 1; q <= 3; ++q) {
        d[q] = e[q] - e[7 - q];
        t[q] = e[q] + e[7 - q];
    }
    CVec E(8);
    for (int k = 1; k <= 5; k += 2) {
        RVec c{e[0]}, s;
        for (int q = 1; q <= 3; ++q) {
            const int m = q * k % 14;
            c.push_back(scaled(d[q], cosC(m, 14), cosSign(m, 14)));
            s.push_back(scaled(t[q], sinC(m, 14), m < 7 ? 1 : -1));
        }
        E[k] = {sumInOrder(c), -sumInOrder(s)};
    }
    E[7] = realC(((e[0] - d[1]) + d[2]) - d[3]);
    return E;
}

// The Rader step of 29 with root r (g = 2, M = 28): first transform, even
// half the real-input DFT of length 14 of u as GT 2x7 (2-point transforms on
// the data, then real-input 7-point transforms with root 2), odd half the
// odd-frequency transform of length 14 of v split by the parity of m (direct
// odd-frequency 7-point forms of the even and odd halves, twiddles w28^k,
// butterflies); second transform GT 4x7 in real inverse form (7-point
// transforms with root 4, then 4-point transforms with root 3); result l goes
// to x[15^l mod 29].
inline RVec realInvRader29(int r, Real X0, const SpectrumFn& H) {
    RealInvRaderTransforms plan;
    plan.evenPart = [](const RVec& u) {
        CVec G0(7), G1(7);
        for (int nb = 0; nb < 7; ++nb) {
            Real first = u[(2 * nb) % 14], second = u[(2 * nb + 7) % 14];
            G0[nb] = realC(first + second);
            G1[nb] = realC(first - second);
        }
        CVec F0 = directPrime(G0, 2, Stage::Later), F1 = directPrime(G1, 2, Stage::Later);
        CVec U(8);
        U[0] = F0[0];
        U[2] = F0[1];
        U[4] = F0[2];
        U[6] = F0[3];
        U[7] = F1[0];
        U[5] = conj(F1[1]);
        U[3] = conj(F1[2]);
        U[1] = conj(F1[3]);
        return U;
    };
    plan.oddPart = [](const RVec& v) {
        RVec e(7), o(7);
        for (int q = 0; q < 7; ++q) {
            e[q] = v[2 * q];
            o[q] = v[2 * q + 1];
        }
        CVec E = oddFrequency7(e), O = oddFrequency7(o);
        CVec V(15);
        for (int k = 1; k <= 5; k += 2) {
            Cplx Ot = twiddle(O[k], k, 28);
            V[k] = E[k] + Ot;
            V[14 - k] = conj(E[k] - Ot);
        }
        V[7] = {E[7].re, -O[7].re};
        return V;
    };
    plan.second = [](const CVec& P) {
        const SpectrumFn h = productSpectrum(P);
        return realInvGoodThomas(4, 7, false, {}, {}, h);
    };
    return realInvRader(29, r, X0, H, plan);
}

// The inner transforms of the real forward RaderStep of 29 (g = 2, M = 28).
// First: GoodThomasStep 7 x 4, the real 7-point transforms (root w7^4) of the
// classes a[(4 n1 + 7 n2) mod 28] first, then the 4-point transforms with root
// +i (column 0 real, columns 1..3 complex).
// Even part: the real inverse of length 14, GoodThomasStep 2 x 7 with the pair
// stage first (E0 +- E14, E4 +- conj E10, E8 +- conj E6, E12 +- conj E2), then
// the real-output 7-point transforms with root e^(2 pi i 2/7).
// Odd part, split by the parity of the output: pairs F[2j+1] +- conj F[13-2j];
// the sums through the real-output 7-point transform with alternating signs
// (even outputs), the differences turned by 28th roots of unity and through
// the same transform (odd outputs).
inline RealRaderTransforms realRader29Transforms() {
    RealRaderTransforms plan;
    plan.first = [](const RVec& a) { return realGoodThomas(7, 4, realPrime(), real4(), complex4())(a, 1); };
    plan.even = [](const CVec& E) {
        RVec y(14);
        for (int l1 = 0; l1 < 2; ++l1) {
            Real u0 = l1 ? E[0].re - E[14].re : E[0].re + E[14].re;
            Cplx u1 = l1 ? E[4] - conj(E[10]) : E[4] + conj(E[10]);
            Cplx u2 = l1 ? E[8] - conj(E[6]) : E[8] + conj(E[6]);
            Cplx u3 = l1 ? E[12] - conj(E[2]) : E[12] + conj(E[2]);
            RVec z = realOutputPrime(u0, {Cplx{}, u1, u2, u3}, 7, 2);
            for (int q = 0; q < 7; ++q) y[(7 * l1 + 2 * q) % 14] = z[q];
        }
        return y;
    };
    plan.odd = [](const CVec& F) {
        Cplx s[3], d[3];
        for (int j = 0; j < 3; ++j) {
            s[j] = F[2 * j + 1] + conj(F[13 - 2 * j]);
            d[j] = F[2 * j + 1] - conj(F[13 - 2 * j]);
        }
        RVec y(14);
        RVec ze = realOutputPrime(F[7].re, {Cplx{}, conj(s[2]), conj(s[1]), conj(s[0])}, 7, 1);
        for (int l = 0; l < 7; ++l) y[2 * l] = l % 2 ? -ze[l] : ze[l];
        Cplx dt[3];
        for (int j = 0; j < 3; ++j) dt[j] = twiddle(d[j], 2 * j + 1, 28);
        RVec zo = realOutputPrime(F[7].im, {Cplx{}, conj(dt[2]), conj(dt[1]), conj(dt[0])}, 7, 1);
        for (int l = 0; l < 6; ++l) y[2 * l + 1] = (l + 1) % 2 ? -zo[l + 1] : zo[l + 1];
        y[13] = -zo[0];
        return y;
    };
    return plan;
}
// The constants of the real forward RaderStep of 29 with root w29^2 in block
// order: the 7-point constants, 1/28, the spectrum of root w29^2, sqrt(29)/28.
inline void listRealRader29Root2() {
    literal(cosC(3, 7), "0.9009688679024191");
    literal(cosC(1, 7), "0.6234898018587335");
    literal(cosC(2, 7), "0.2225209339563144");
    literal(sinC(3, 7), "0.4338837391175581");
    literal(sinC(1, 7), "0.7818314824680298");
    literal(sinC(2, 7), "0.9749279121818236");
    literal(raderInvM(29), "0.03571428571428571");
    listRaderPairs(29, 2, {5, 9});
    literal(raderSqrtP(29), "0.192327314540518");
}

// The real forward RaderStep of 29 with root exponent r: X[0..14].
inline CVec realRader29(const RVec& y, int r) { return realRader(y, r, realRader29Transforms()); }

}  // namespace zdt::gen
