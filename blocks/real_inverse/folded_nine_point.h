// The folded nine-point real-output step (CooleyTukeyStep 3x3 with sin(pi/3)
// folded into the twiddle products) and the complex 3-point inverse it and
// the 27-point real inverse are built of.
#pragma once

#include <array>

#include "constant_signs.h"
#include "real_inverse_factors.h"

namespace zdt::gen {

// Complex 3-point inverse with root e^(+2 pi i sigma/3) on (t0, t1, t2):
// s = t1 + t2, d = t1 - t2, y0 = t0 + s, g = t0 - 0.5 s, e = sin(pi/3) d,
// y1 = g + sigma i e, y2 = g - sigma i e.
inline CVec complexInv3(int sigma, Cplx t0, Cplx t1, Cplx t2) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    Cplx s = t1 + t2, d = t1 - t2;
    Cplx g = t0 - s * half, e = d * s3;
    Cplx ie = sigma > 0 ? mulPlusI(e) : mulMinusI(e);
    return {t0 + s, g + ie, g - ie};
}

// A real-output 3-point step on a real A and a complex U turned by
// e^(+2 pi i m/n) first, with sin(pi/3) folded into the turn: V = Re(U e^(i th))
// with the plain cos and sin, W = sin(pi/3) Im(U e^(i th)) with the folded
// ones (m = 0: V = Re U, W = sin(pi/3) Im U); y0 = A + V, t = A - V/2, and
// (y1, y2) = (t - W, t + W) for the 3-point root e^(+2 pi i/3) (sigma = +1),
// (t + W, t - W) for e^(-2 pi i/3) (sigma = -1).
inline std::array<Real, 3> foldedTurnThreePoint(Real A, Cplx U, long m, long n, int sigma) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    Real V, W;
    if (m % n == 0) {
        V = U.re;
        W = U.im * s3;
    } else {
        const Const c = cosC(m, n), sn = sinC(m, n);
        const int cs = cosSign(m, n), ss = sinSign(m, n);
        V = scaled(U.re, c, cs) - scaled(U.im, sn, ss);
        W = scaled(U.re, foldedC(s3, sn), ss) + scaled(U.im, foldedC(s3, c), cs);
    }
    Real t = A - V * half;
    return {A + V, sigma > 0 ? t - W : t + W, sigma > 0 ? t + W : t - W};
}

// FoldedNinePointStep with root power r (r not a multiple of 3):
// y[n] = S0 + sum_k Re(S_k e^(+2 pi i r n k/9)), S3 = P + i Q / sin(pi/3).
// The 3-point transforms run with the root e^(+2 pi i sigma/3), sigma = +1 for
// r = 1 mod 3 and -1 for r = 2 mod 3; the twiddle of column n is e^(+2 pi i r n/9),
// its cosine and sine multiplied as magnitudes with their signs in the sums.
inline RVec foldedNine(int r, Real S0, Cplx S1, Cplx S2, Cplx S4, Real P, Real Q) {
    const Const half = cosC(1, 3);
    const int sigma = mod(r, 3) == 1 ? 1 : -1;
    // Class 0.
    Real A[3];
    A[0] = S0 + P;
    Real h = S0 - P * half;
    A[1] = sigma > 0 ? h - Q : h + Q;
    A[2] = sigma > 0 ? h + Q : h - Q;
    // Class 1.
    CVec U = complexInv3(sigma, S1, S4, conj(S2));
    // Twiddles with folding and outputs.
    RVec y(9);
    for (int n = 0; n < 3; ++n) {
        const auto z = foldedTurnThreePoint(A[n], U[n], r * n, 9, sigma);  // theta = 2 pi r n / 9
        for (int j = 0; j < 3; ++j) y[n + 3 * j] = z[j];
    }
    return y;
}

// The folded nine-point step with root power r as the real-output factor of a
// doubled half spectrum v[0..4] (v[3].im multiplied by sin(pi/3) here).
inline RVec foldedNineOfHalf(int r, const CVec& v) {
    return foldedNine(r, v[0].re, v[1], v[2], v[4], v[3].re, v[3].im * sinC(1, 3));
}
inline RVec foldedNineRoot2(const CVec& v) { return foldedNineOfHalf(2, v); }

}  // namespace zdt::gen
