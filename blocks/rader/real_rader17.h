// The 17-point Rader steps in real form.
//
// Real forward (real input, root r): realRader17, the constants of its inner
// transforms listRealRader17Inner.
// Real inverse (real output, root r): realInvRader17, with realInvRader17Omega
// for the folded reads of a layout.
#pragma once

#include <utility>

#include "constant_listings.h"
#include "real_inverse_good_thomas.h"
#include "real_inverse_rader.h"
#include "real_inverse_radix2.h"
#include "real_rader.h"
#include "real_steps.h"

namespace zdt::gen {

// The Rader step of 17 with root r: first transform the real radix-2
// arrangement of length 16 entered after its first stage (even half a real
// 8-point DFT, odd half pairs c, c + 4, twiddles w16^c and a 4-point DFT), with
// sqrt(1/2) v[2] and sqrt(1/2) v[6] given by `omega` (folded reads); second
// transform the real radix-2 inverse of length 16.
inline RVec realInvRader17(int r, Real X0, const SpectrumFn& H, const std::function<Real(int)>& omega) {
    const Const q = sqrtHalf(), c8 = cosC(1, 16), s8 = sinC(1, 16);
    RealInvRaderTransforms plan;
    plan.evenPart = [q](const RVec& u) {
        Real b[4], e[4];
        for (int m = 0; m < 4; ++m) {
            b[m] = u[m] + u[m + 4];
            e[m] = u[m] - u[m + 4];
        }
        Real b02 = b[0] + b[2], b13 = b[1] + b[3];
        Real r1 = e[1] * q, r3 = e[3] * q;
        Real rd = r1 - r3, rs = r1 + r3;
        CVec U(5);
        U[0] = realC(b02 + b13);
        U[4] = realC(b02 - b13);
        U[2] = {b[0] - b[2], -(b[1] - b[3])};
        U[1] = {e[0] + rd, -(e[2] + rs)};
        U[3] = {e[0] - rd, e[2] - rs};
        return U;
    };
    plan.oddPart = [c8, s8, omega](const RVec& v) {
        Cplx t0 = {v[0], -v[4]};
        Cplx t1 = {v[1] * c8 - v[5] * s8, -(v[1] * s8 + v[5] * c8)};
        Cplx t3 = {v[3] * s8 - v[7] * c8, -(v[3] * c8 + v[7] * s8)};
        Real w2 = omega(2), w6 = omega(6);
        Cplx t2 = {w2 - w6, -(w2 + w6)};
        Cplx a = t0 + t2, b = t1 + t3, c = t0 - t2, d = t1 - t3;
        Cplx Z0 = a + b, Z2 = a - b, Z1 = c + mulMinusI(d), Z3 = c + mulPlusI(d);
        CVec V(9);
        V[1] = Z0;
        V[5] = Z1;
        V[7] = conj(Z2);
        V[3] = conj(Z3);
        return V;
    };
    plan.second = [](const CVec& P) {
        return realRadix2Inverse(16, [&P](int k) { return P[k]; });
    };
    return realInvRader(17, r, X0, H, plan);
}

// omega(m) of a Rader step of 17 whose values are read from the layout: the
// undoubled imaginary part of the value behind v[m] times sqrt(2), with the
// sign of a conjugated read.  `index(j)` gives the layout index k and whether
// the factor's value j is conj H[k].
inline std::function<Real(int)> realInvRader17Omega(const std::function<std::pair<int, bool>(int)>& index) {
    return [index](int m) {
        auto [k, conjugated] = index(static_cast<int>(powMod(3, m, 17)));
        Real w = imRaw(k) * sqrt2Folded();
        return conjugated ? -w : w;
    };
}

// The inner transforms of the real forward RaderStep of 17 (g = 3, M = 16).
// First: the real radix-2 plan of length 16.  Even part: the real inverse of
// length 8 in radix-2 form.  Odd part: the twiddled arrangement of length 8
// (L/2 = 4), the odd outputs through the rotations by e^(-i pi/8) and
// e^(+i pi/8).
inline RealRaderTransforms realRader17Transforms() {
    RealRaderTransforms plan;
    plan.first = [](const RVec& a) { return realRadix2(a); };
    plan.even = [](const CVec& E) {
        const Const h = sqrtHalf();
        Real p0 = E[0].re + E[8].re, q0 = E[0].re - E[8].re;
        Real a0 = p0 + E[4].re, b0 = p0 - E[4].re, c0 = q0 - E[4].im, d0 = q0 + E[4].im;
        Cplx Zp = E[2] + conj(E[6]), Zm = E[2] - conj(E[6]);
        Real u = Zm.re * h, v = Zm.im * h;
        Real e1 = u - v, e2 = u + v;
        RVec y(8);
        y[0] = a0 + Zp.re;
        y[4] = a0 - Zp.re;
        y[2] = b0 - Zp.im;
        y[6] = b0 + Zp.im;
        y[1] = c0 + e1;
        y[5] = c0 - e1;
        y[3] = d0 - e2;
        y[7] = d0 + e2;
        return y;
    };
    plan.odd = [](const CVec& F) {
        const Const h = sqrtHalf();
        Cplx s0 = F[1] + conj(F[7]), d0 = F[1] - conj(F[7]);
        Cplx s1 = F[3] + conj(F[5]), d1 = F[3] - conj(F[5]);
        RVec y(8);
        y[0] = s0.re + s1.re;
        y[4] = -(s0.im - s1.im);
        Real u = (s0.re - s1.re) * h, v = (s0.im + s1.im) * h;
        y[2] = u - v;
        y[6] = -(u + v);
        Cplx Z1{d0.re + d1.im, d0.im + d1.re}, Z2{d0.re - d1.im, d0.im - d1.re};
        Cplx R1 = twiddle(Z1, 1, 16), R2 = twiddle(Z2, 15, 16);
        y[7] = -R1.re;
        y[3] = -R1.im;
        y[1] = R2.re;
        y[5] = -R2.im;
        return y;
    };
    return plan;
}
// The real forward RaderStep of 17 with root exponent r: X[0..8].
inline CVec realRader17(const RVec& y, int r) { return realRader(y, r, realRader17Transforms()); }
inline void listRealRader17Inner() {
    listHalf();
    literal(cosC(1, 16), "0.9238795325112867");
    literal(sinC(1, 16), "0.3826834323650898");
}

// omega(m) of a Rader step of 17 whose values all arrive doubled (a factor of
// a longer length): sqrt(1/2) times the imaginary part v[m] of H(3^m mod 17).
inline std::function<Real(int)> realInvRader17DoubledOmega(const SpectrumFn& H) {
    return [H](int m) { return H(static_cast<int>(powMod(3, m, 17))).im * sqrtHalf(); };
}

// The stored constants of the 17-point Rader steps with root w17^-3 (g = 3) as
// the length-51 plans list them: the inner transforms' sqrt(1/2), cos(pi/8),
// sin(pi/8), then 1/16, sqrt(17)/16 and the pairs of k = 1..7.  (The pair form
// of the Hartley 51 labels the same doubles by i B at odd k, Re and Im
// exchanged.)
inline void listRealInverseRader17Root14() {
    literal(sqrtHalf(), "0.70710678118654757");
    literal(cosC(1, 16), "0.92387953251128674");
    literal(sinC(1, 16), "0.38268343236508978");
    listRader(17, 14);
}

// How the self-conjugate 3-point column (H[0], H[17], H[34]) of the length-51
// real inverse takes the imaginary part of H[17]: read undoubled from the
// layout with its doubling folded into sqrt(3), or arriving from H already
// multiplied by sin(pi/3) (the pair difference of the Hartley pair form).
enum class Column17Imag { FoldedDoubling, Prefolded };

// The real inverse of length 51 as GoodThomasStep 3x17: the 3-point
// transforms first on the spectrum columns j = 0..8 (H[3 j], H[3 j + 17],
// H[3 j + 34]) with the root rotated by 2, then for each n2 the Rader step of
// 17 with the root rotated by 3 (first transform the radix-2 arrangement of
// length 16 with the two values that meet sqrt(1/2) doubled like the others,
// second the real radix-2 inverse of length 16); output x[(3 n1 + 17 n2) mod 51].
inline RVec realInverse51(const SpectrumFn& H, Column17Imag column) {
    StageTransforms out;
    out.realOut = [](int p, int r, const CVec& hv) {
        auto step = [](int rr, Real X0, const SpectrumFn& Hs) {
            return realInvRader17(rr, X0, Hs, realInvRader17DoubledOmega(Hs));
        };
        return realInvPrimeFactor(step, p, r, hv);
    };
    return realInvGoodThomas(17, 3, column == Column17Imag::FoldedDoubling, {}, out, H,
                             column == Column17Imag::Prefolded);
}

}  // namespace zdt::gen
