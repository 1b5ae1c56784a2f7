// The 13-point Rader steps in real form.
//
// Real forward (real input, root r): realRader13, the constants of its inner
// transforms listRealRader13Inner.
// Real inverse (real output, root r): realInvRader13; the complex form of a
// real inverse composition: complexRader13.
#pragma once

#include "constant_listings.h"
#include "rader_step.h"
#include "real_forward_lengths.h"
#include "real_inverse_rader.h"
#include "real_rader.h"
#include "real_steps.h"

namespace zdt::gen {

// The real inverse of length 12 of a doubled half spectrum P[0..6] as the
// 13-point steps take it: GT 4x3 from the spectrum side, the 3-point
// transforms (root w3^-1) of the classes {0, 4, 8} and {6, 10, 2} (real; Im P[4]
// and Im P[2] arrive multiplied by sin(pi/3)) and {3, 7, 11} (complex) first,
// then the real-output 4-point transforms with root 3.
inline RVec realInverse12Folded(const CVec& P) {
    const Const h = cosC(1, 3);
    // Im P[2], Im P[4] arrive as phi2, phi4.
    Real Y0[3], Y2[3];
    Y0[0] = P[0].re + P[4].re;
    Real T0 = P[0].re - P[4].re * h;
    Y0[1] = T0 - P[4].im;
    Y0[2] = T0 + P[4].im;
    Y2[0] = P[6].re + P[2].re;
    Real T2 = P[6].re - P[2].re * h;
    Y2[1] = T2 + P[2].im;
    Y2[2] = T2 - P[2].im;
    CVec Y1 = complexInvFactor(1, CVec{P[3], conj(P[5]), conj(P[1])});
    RVec y(12);
    for (int nb = 0; nb < 3; ++nb) {
        RVec o = realInv4(3, Y0[nb], Y1[nb], Y2[nb]);
        for (int na = 0; na < 4; ++na) y[mod(3 * na + 4 * nb, 12)] = o[na];
    }
    return y;
}

// The Rader step of 13 with root r: first transform GT 3x2 (even half) and the
// twiddled odd-frequency transform (pairs c, c + 3, twiddles w12^c, a 3-point DFT);
// products with Im P[2], Im P[4] formed multiplied by sin(pi/3); second transform
// the GT 4x3 real inverse of length 12 taking those two parts as they are.
inline RVec realInvRader13(int r, Real X0, const SpectrumFn& H) {
    const Const h = cosC(1, 3), t = sinC(1, 3);
    RealInvRaderTransforms plan;
    plan.evenPart = [h, t](const RVec& u) {
        Real se2 = u[2] + u[4], so2 = u[5] + u[1];
        Real Se = u[0] + se2, So = u[3] + so2;
        Cplx Te = {u[0] - se2 * h, -((u[2] - u[4]) * t)};
        Cplx To = {u[3] - so2 * h, -((u[5] - u[1]) * t)};
        return CVec{realC(Se + So), Te - To, conj(Te + To), realC(Se - So)};
    };
    plan.oddPart = [h, t](const RVec& v) {
        Cplx t0 = {v[0], -v[3]};
        Cplx t1 = {v[1] * t - v[4] * h, -(v[1] * h + v[4] * t)};
        Cplx t2 = {v[2] * h - v[5] * t, -(v[2] * t + v[5] * h)};
        Cplx s12 = t1 + t2;
        Cplx Z0 = t0 + s12, mu = t0 - s12 * h, nu = (t1 - t2) * t;
        Cplx Z1 = mu + mulMinusI(nu), Z2 = mu + mulPlusI(nu);
        CVec V(7);
        V[1] = Z0;
        V[5] = Z1;
        V[3] = conj(Z2);
        return V;
    };
    plan.foldIm = {false, false, true, false, true, false};
    plan.second = realInverse12Folded;
    return realInvRader(13, r, X0, H, plan);
}

// The 18 constants of the real inverse 13-point step with root w13^-r as the
// plans list them: 1/2 and sin(pi/3), the spectrum (1/12, sqrt(13)/12, the
// pairs 2|Re B[k]|, 2|Im B[k]|), then the digits of the folded sqrt(3)|Re B[2]|,
// sqrt(3)|Im B[2]|, sqrt(3)|Re B[4]|, sqrt(3)|Im B[4]|.
inline void listRealInvRader13(int r, const char* re2, const char* im2, const char* re4, const char* im4) {
    list3();
    listRader(13, r);
    literal(raderRe3(13, r, 2), re2);
    literal(raderIm3(13, r, 2), im2);
    literal(raderRe3(13, r, 4), re4);
    literal(raderIm3(13, r, 4), im4);
}
// Those of the real inverse of length 13 (root w13^-1).
inline void listRealInverse13() {
    listRealInvRader13(12, "0.4473201176025111", "0.26596624921483725", "0.13146782826261083", "0.5035370328637666");
}

// The 13-point Rader step in complex form with root exponent r
// (Y[k] = sum_n y[n] w13^(r n k)), the complex factor of a real inverse
// composition: the real and the imaginary parts through the real forward
// length-12 arrangement (GT 4x3), the products with the imaginary parts of
// k = 2 and 4 formed multiplied by sin(pi/3), and for each part the real
// inverse of length 12 above; output l at g^-l.
inline CVec complexRader13(const CVec& y, int r) {
    RaderOptions opt;
    opt.fold = true;
    opt.foldIm = true;
    return raderStep(
        y, r, [](const RVec& v) { return realForward12()(v, 1); },
        [](const CVec& half, const FoldInfo&) { return realInverse12Folded(half); }, opt);
}

// The inner transforms of the real forward RaderStep of 13 (g = 2, M = 12).
// First: GoodThomasStep 3 x 4, the real 3-point transforms (root w3) of the
// classes a[(4 n1 + 3 c) mod 12] first, then the 4-point transforms with
// root w4^3 = +i (column 0 real, column 1 complex).
// Even part: the real inverse of length 6, 2-point stage on (V[j], V[j+3])
// first, then the 3-point stage.  Odd part: the twiddled arrangement of
// length 6 (L/2 = 3), its odd outputs with the folded 0.5 sin(pi/3) and
// sin(pi/3) sin(pi/3).
inline RealRaderTransforms realRader13Transforms() {
    RealRaderTransforms plan;
    plan.first = [](const RVec& a) { return realGoodThomas(3, 4, realPrime(), real4(), complex4())(a, 1); };
    plan.even = [](const CVec& E) {
        const Const h = cosC(1, 3), s3 = sinC(1, 3);
        Real p0 = E[0].re + E[6].re, q0 = E[0].re - E[6].re;
        Cplx S = E[4] + conj(E[2]), D = E[4] - conj(E[2]);
        RVec y(6);
        y[0] = p0 + S.re;
        Real t = p0 - S.re * h, v = S.im * s3;
        y[2] = t + v;
        y[4] = t - v;
        y[3] = q0 + D.re;
        Real t2 = q0 - D.re * h, v2 = D.im * s3;
        y[1] = t2 - v2;
        y[5] = t2 + v2;
        return y;
    };
    plan.odd = [](const CVec& F) {
        const Const h = cosC(1, 3), s3 = sinC(1, 3);
        const Const hs = foldedC(h, s3), ss = foldedC(s3, s3);
        Cplx sg = F[1] + conj(F[5]);
        Real rho = F[1].re - F[5].re, iota = F[1].im + F[5].im, phi = F[3].im;
        RVec y(6);
        y[0] = sg.re + F[3].re;
        Real t = F[3].re - sg.re * h, v = sg.im * s3;
        y[2] = -(t + v);
        y[4] = t - v;
        Real w = rho * s3 + iota * h;
        y[5] = -(w + phi);
        Real h1 = w * h - phi, h2 = rho * hs - iota * ss;
        y[1] = h1 + h2;
        y[3] = h2 - h1;
        return y;
    };
    return plan;
}
// The real forward RaderStep of 13 with root exponent r: X[0..6].
inline CVec realRader13(const RVec& y, int r) { return realRader(y, r, realRader13Transforms()); }
inline void listRealRader13Inner() {
    list3();
    literal(foldedC(cosC(1, 3), sinC(1, 3)), "0.4330127018922193");
    literal(foldedC(sinC(1, 3), sinC(1, 3)), "0.7499999999999999");
}

}  // namespace zdt::gen
