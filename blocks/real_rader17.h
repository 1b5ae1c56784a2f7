// The 17-point Rader steps in real form.
//
// Real inverse (real output, root r): realInvRader17, with realInvRader17Omega
// for the folded reads of a layout.
#pragma once

#include <utility>
#include "real_inverse_radix2.h"
#include "real_inverse_rader.h"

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

}  // namespace zdt::gen
