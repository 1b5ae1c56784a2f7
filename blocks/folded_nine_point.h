// The folded nine-point real-output step (CooleyTukeyStep 3x3 with sin(pi/3)
// folded into the twiddle products) and the complex 3-point inverse it and
// the 27-point real inverse are built of.
#pragma once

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

// FoldedNinePointStep with root power r (r not a multiple of 3):
// y[n] = S0 + sum_k Re(S_k e^(+2 pi i r n k/9)), S3 = P + i Q / sin(pi/3).
// The 3-point transforms run with the root e^(+2 pi i sigma/3), sigma = +1 for
// r = 1 mod 3 and -1 for r = 2 mod 3; the twiddle of column n is e^(+2 pi i r n/9),
// its cosine and sine multiplied as magnitudes with their signs in the sums.
inline RVec foldedNine(int r, Real S0, Cplx S1, Cplx S2, Cplx S4, Real P, Real Q) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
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
        Real V, W;
        if (n == 0) {
            V = U[0].re;
            W = U[0].im * s3;
        } else {
            const int m = r * n;  // theta = 2 pi m / 9
            const Const c = cosC(m, 9), sn = sinC(m, 9);
            const int cs = cosSign(m, 9), ss = sinSign(m, 9);
            V = scaled(U[n].re, c, cs) - scaled(U[n].im, sn, ss);
            W = scaled(U[n].re, foldedC(s3, sn), ss) + scaled(U[n].im, foldedC(s3, c), cs);
        }
        Real t = A[n] - V * half;
        y[n] = A[n] + V;
        y[n + 3] = sigma > 0 ? t - W : t + W;
        y[n + 6] = sigma > 0 ? t + W : t - W;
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
