// Helpers of the real forward plans of lengths 36 to 46: the real radix-2
// block with a root of its own, as a factor transform of a Good-Thomas step.
#pragma once

#include "b_helpers.h"

namespace zdt::gen::c {

using b::HalfT;

// The real radix-2 plan of length M (a power of two) with root w_M^R: the
// unrotated block on the same inputs; its output k is output R k mod M of
// that block (the conjugate of output M - m above M/2).
inline HalfT rR2() {
    return [](const RVec& v, int R) {
        const int M = static_cast<int>(v.size());
        CVec X = realRadix2(v), Y(M / 2 + 1);
        for (int k = 0; 2 * k <= M; ++k) {
            const long m = b::modN(long(R) * k, M);
            Y[k] = 2 * m <= M ? X[m] : conj(X[M - m]);
        }
        return Y;
    };
}


// The inner transforms of the real forward RaderStep of 19 (g = 2, M = 18),
// as the 19-point kernel runs them: first transform GT 9 x 2 (9 = CT 3 x 3,
// root w9^2); even part CT 3 x 3 with the imaginary parts of the twiddled
// class formed times sin(pi/3); odd part the twiddled CT 3 x 3; the
// products folded with sin(pi/3) at k = 6 (even) and k = 3 (odd).
using b::RaderB;

// (x + i y) (c - i s): the real part c x + s y and sin(pi/3) times the
// imaginary part, (s3 c) y - (s3 s) x, with the folded constants.
struct Turned {
    Real re, im3;
};
inline Turned turn(Cplx z, long m, long n) {
    const Const s3 = sinC(1, 3);
    const Const c = cosC(m, n), s = sinC(m, n);
    return {z.re * c + z.im * s, z.im * foldedC(s3, c) - z.re * foldedC(s3, s)};
}

inline RaderB rader19() {
    RaderB plan;
    plan.foldEven = 6;
    plan.foldOdd = 3;
    plan.first = [](const RVec& a) {
        using namespace b;
        return rGt(9, 2, rCt(3, 3, rDp(), rDp(), cDp()), rBf(), bf())(a, 1);
    };
    plan.even = [](const CVec& E) {
        const Const h = cosC(1, 3), s3 = sinC(1, 3);
        // Class 0: E[6].im arrives as sin(pi/3) Im E6.
        Real Z0[3];
        Z0[0] = E[0].re + E[6].re;
        Real t0 = E[0].re - E[6].re * h;
        Z0[1] = t0 + E[6].im;
        Z0[2] = t0 - E[6].im;
        // Class 1 through the complex 3-point transform with root w3.
        CVec Z1 = directPrime({E[2], E[8], conj(E[4])}, 1, Stage::Later);
        Turned T[3];
        T[0] = {Z1[0].re, Z1[0].im * s3};
        T[1] = turn(Z1[1], 1, 9);
        T[2] = turn(Z1[2], 2, 9);
        RVec z(9);
        for (int k1 = 0; k1 < 3; ++k1) {
            z[k1] = Z0[k1] + T[k1].re;
            Real m = Z0[k1] - T[k1].re * h;
            z[k1 + 3] = m + T[k1].im3;
            z[k1 + 6] = m - T[k1].im3;
        }
        RVec y(9);
        for (int l = 0; l < 9; ++l) y[l] = z[(9 - l) % 9];
        return y;
    };
    plan.odd = [](const CVec& F) {
        const Const h = cosC(1, 3), s3 = sinC(1, 3);
        // Class 0 through the complex 3-point transform with root w3.
        CVec U = directPrime({conj(F[1]), conj(F[7]), F[5]}, 1, Stage::Later);
        // Class 1 from its real element F9; F[3].im arrives as sin(pi/3) Im F3.
        Real s1 = F[9].re + F[3].re, t1 = F[9].re - F[3].re * h;
        Real R1[3] = {s1, -(t1 + F[3].im), t1 - F[3].im};
        Turned T[3];
        T[0] = {U[0].re, U[0].im * s3};
        T[1] = turn(U[1], 1, 18);
        T[2] = turn(U[2], 1, 9);
        RVec y(9);
        for (int k1 = 0; k1 < 3; ++k1) {
            y[k1] = T[k1].re + R1[k1];
            Real m = R1[k1] - T[k1].re * h;
            y[k1 + 6] = m + T[k1].im3;
            y[k1 + 3] = T[k1].im3 - m;
        }
        return y;
    };
    return plan;
}


// The inner transforms of the real forward RaderStep of 23 (g = 5, M = 22),
// as the 23-point kernel runs them: first transform GT 2 x 11 (11 = direct,
// root w11^2); both parts through the nested real inverse RaderStep of 11.
// The nested real inverse RaderStep of 11 with root w11^-1 (r = 10).
inline RVec nestedEleven(const CVec& V) {
    using namespace b;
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

inline RaderB rader23() {
    RaderB plan;
    plan.first = [](const RVec& a) {
        using namespace b;
        return rGt(2, 11, rBf(), rDp(), cDp())(a, 1);
    };
    plan.even = [](const CVec& E) { return nestedEleven({E[0], E[2], E[4], E[6], E[8], E[10]}); };
    plan.odd = [](const CVec& F) {
        RVec z = nestedEleven({F[11], conj(F[9]), conj(F[7]), conj(F[5]), conj(F[3]), conj(F[1])});
        for (int l = 1; l < 11; l += 2) z[l] = -z[l];
        return z;
    };
    return plan;
}

}  // namespace zdt::gen::c
