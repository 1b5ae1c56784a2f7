// The 11-point Rader steps in real form.
//
// Real inverse in the arrangement with second transform GT 2x5:
// realInvRader11Gt2x5.
// Real inverse (real output, root r): realInvRader11, and realInvRader11WithSums
// with the association of its last 5-point sums as an option.
// Real inverse GoodThomasStep 11 x b on these steps: realInvGoodThomasRader11.
#pragma once

#include "constant_listings.h"
#include "real_inverse_good_thomas.h"
#include "real_inverse_rader.h"
#include "real_steps.h"
#include "symmetric_prime.h"

namespace zdt::gen {

// The association of the real-output 5-point sums of the second transform:
// the pair terms first and the centre value last (y0 = (a1 + a2) + v0,
// (c1 a1 - c2 a2) + v0, c1 a2 + (v0 - c2 a1)), or the centre value first and
// the terms in pair order ((v0 + a1) + a2, (v0 + c1 a1) - c2 a2, ...).
enum class FivePointSums { PairsFirst, CentreFirst };

// The Rader step of 11 with root r: first transform two real-input 5-point DFTs
// (of u and of the alternated v), second transform the GT 5x2 real inverse of
// length 10 with the 5-point sums in the association `sums`.
inline RVec realInvRader11WithSums(int r, Real X0, const SpectrumFn& H, FivePointSums sums) {
    return realInvRaderAlternated(11, r, X0, H, realInput5, [sums](const CVec& P) {
        StageTransforms out;
        if (sums == FivePointSums::CentreFirst)
            out.realOut = [](int p, int rr, const CVec& hv) { return directRealOut(p, rr, hv[0].re, hv); };
        return realInvGoodThomas(5, 2, false, {}, out, productSpectrum(P));
    });
}
// The same with the pair terms first (the length-11 kernels and the factors
// of 22 and 33).
inline RVec realInvRader11(int r, Real X0, const SpectrumFn& H) {
    return realInvRader11WithSums(r, X0, H, FivePointSums::PairsFirst);
}

// The real inverse GoodThomasStep 11 x b (b = 3 or 4) from the output side:
// first the b-point transforms of the spectrum groups H[(b ka + 11 kb) mod 11b],
// kb = 0..b-1, for ka = 0..5 (the self-conjugate group ka = 0 real-output,
// with `foldSpectrum` and b = 3 its imaginary part folded into sqrt(3); the
// others complex); then on each of the b columns the 11-point Rader step with
// the root w11^b (realInvRader11), writing x[(b m + 11 nb) mod 11b].  Read
// from the pair form of a Hartley input (unfolded), its outputs are the
// Hartley values: the b-point steps give each 11-point row in its pair form.
inline RVec realInvGoodThomasRader11(int b, bool foldSpectrum, const SpectrumFn& H) {
    StageTransforms out;
    out.realOut = [](int p, int r, const CVec& hv) { return realInvPrimeFactor(realInvRader11, p, r, hv); };
    return realInvGoodThomas(11, b, foldSpectrum, {}, out, H);
}

// The real inverse RaderStep of 11 with root w11^-1 (the spectrum for r = 10),
// second transform GT 2x5: from V[0..5] (V[0] real, the others doubled pairs)
// to z[0..10].  b = (V1, V2, V4, conj V3, V5); the real 5-point
// DirectPrimeDFT of Re b gives A'0, A'2, A'4, the one with root w5^-1 of
// (Im b0, -Im b1, Im b2, -Im b3, Im b4) gives -i A'5, -i A'3, -i A'1;
// z0' = V0 - A'0/10, (sqrt11/10) A'5 and the doubled products 2 A'[k] B'[k]
// (k = 1..4), each summed from its first positive term; the real inverse of
// length 10 (GT 2x5, pairs (k, k + 5) first, then two real-output 5-point
// transforms with root e^(2 pi i 2/5)); output l is z[6^l mod 11],
// z0 = V0 + A'0.
inline RVec realInvRader11Gt2x5(const CVec& V) {
    const int p = 11, r = 10;
    Cplx bb[5] = {V[1], V[2], V[4], conj(V[3]), V[5]};
    RVec re(5), im(5);
    for (int m = 0; m < 5; ++m) {
        re[m] = bb[m].re;
        im[m] = m % 2 ? -bb[m].im : bb[m].im;
    }
    CVec Ae = realDirectPrime(re, 1), Ao = realDirectPrime(im, 4);
    CVec A(6);
    A[0] = Ae[0];
    A[2] = Ae[1];
    A[4] = Ae[2];
    A[5] = mulPlusI(Ao[0]);
    A[3] = mulPlusI(Ao[1]);
    A[1] = mulPlusI(Ao[2]);
    RVec z(p);
    z[0] = V[0].re + A[0].re;
    auto B = raderSpectrum(p, r);
    CVec K(6);
    K[0] = realC(V[0].re - A[0].re * raderInvM(p));
    for (int k = 1; k < 5; ++k) {
        const int sig = B[k].re < 0 ? -1 : 1, tau = B[k].im < 0 ? -1 : 1;
        Const c = raderRe2(p, r, k), d = raderIm2(p, r, k);
        K[k] = {sumFromFirstPositive({scaled(A[k].re, c, sig), scaled(A[k].im, d, -tau)}),
                sumFromFirstPositive({scaled(A[k].im, c, sig), scaled(A[k].re, d, tau)})};
    }
    // A'5 = i Ao[0] and B'5 = +i sqrt(11)/10: the product is -(sqrt11/10) Ao[0].
    K[5] = realC(-(Ao[0].re * raderSqrtP(p)));
    RVec c(10);
    for (int l1 = 0; l1 < 2; ++l1) {
        Real t0 = l1 ? K[0].re - K[5].re : K[0].re + K[5].re;
        Cplx t1 = l1 ? K[2] - conj(K[3]) : K[2] + conj(K[3]);
        Cplx t2 = l1 ? K[4] - conj(K[1]) : K[4] + conj(K[1]);
        RVec y = realOutputPrime(t0, {Cplx{}, t1, t2}, 5, 2);
        for (int l2 = 0; l2 < 5; ++l2) c[(5 * l1 + 2 * l2) % 10] = y[l2];
    }
    const long ginv = modInverse(2, p);
    for (int l = 0; l < 10; ++l) z[powMod(ginv, l, p)] = c[l];
    return z;
}


// The stored constants of the length-55 plans: the 5-point constants, then
// 1/10, sqrt(11)/10 and the pairs of k = 1..4 of the 11-point Rader step with
// root w11^-5 (g = 2).  (The pair form of the Hartley 55 labels the same
// doubles by i B at odd k, Re and Im exchanged.)
inline void listRealInverseRader11Root6() {
    list5();
    listRader(11, 6);
}

// The real inverse of length 55 as GoodThomasStep 5x11: the 5-point
// transforms first on the spectrum rows k1 = 0..5 (H[5 k1], H[5 k1 + 11], ..,
// H[5 k1 + 44]; row 0 by the direct real inverse of length 5, rows 1..5 by
// complex inverse 5-point transforms, rows 6..10 their conjugates), then for
// each n2 the Rader step of 11 with the root rotated by 5, its second
// transform's real-output 5-point sums taken from the centre value; output
// x[(5 n1 + 11 n2) mod 55].
inline RVec realInverse55(const SpectrumFn& H) {
    StageTransforms out;
    out.realOut = [](int p, int r, const CVec& hv) {
        auto step = [](int rr, Real X0, const SpectrumFn& Hs) {
            return realInvRader11WithSums(rr, X0, Hs, FivePointSums::CentreFirst);
        };
        return realInvPrimeFactor(step, p, r, hv);
    };
    return realInvGoodThomas(11, 5, false, {}, out, H);
}

}  // namespace zdt::gen
