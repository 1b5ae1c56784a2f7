// The 19-point Rader steps in real form.
//
// Real forward (real input, root r): realRader19, with the reading of its odd
// part as an option (Rader19OddReading).
// Real inverse (real output, root r): realInvRader19.
#pragma once

#include "folded_nine_point.h"
#include "real_inverse_rader.h"
#include "real_rader.h"
#include "real_steps.h"

namespace zdt::gen {

// The Rader step of 19 with root r (g = 2, M = 18): first transform 3x3
// Cooley-Tukey splits on the classes of m modulo 3 (even half: twiddles w9,
// w9^2; odd half: twiddles w18, w18^2), every sin(pi/3) a multiplication of its
// own; second transform the GT 9x2 real inverse of length 18 (the folded
// nine-point step with root power 2) run on the conjugated products, its output
// n going to x[2^n mod 19].
inline RVec realInvRader19(int r, Real X0, const SpectrumFn& H) {
    const Const h = cosC(1, 3), t = sinC(1, 3);
    RealInvRaderTransforms plan;
    plan.evenPart = [h, t](const RVec& u) {
        Real G[3];
        Cplx K[3];
        for (int c = 0; c < 3; ++c) {
            Real s = u[c + 3] + u[c + 6], d = u[c + 3] - u[c + 6];
            G[c] = u[c] + s;
            K[c] = {u[c] - s * h, -(d * t)};
        }
        Cplx K1 = twiddle(K[1], 1, 9), K2 = twiddle(K[2], 2, 9);
        Real g12 = G[1] + G[2];
        CVec U(5);
        U[0] = realC(G[0] + g12);
        U[3] = {G[0] - g12 * h, -((G[1] - G[2]) * t)};
        Cplx s = K1 + K2, d = K1 - K2;
        U[1] = K[0] + s;
        Cplx tt = K[0] - s * h, e = d * t;
        U[4] = tt + mulMinusI(e);
        U[2] = conj(tt + mulPlusI(e));
        return U;
    };
    plan.oddPart = [h, t](const RVec& v) {
        Cplx T[3];
        Real R[3];
        for (int c = 0; c < 3; ++c) {
            Real s = v[c + 3] + v[c + 6], d = v[c + 3] - v[c + 6];
            T[c] = {v[c] + d * h, -(s * t)};
            R[c] = v[c] - d;
        }
        Cplx T1 = twiddle(T[1], 1, 18), T2 = twiddle(T[2], 2, 18);
        CVec V(10);
        Cplx s = T1 + T2, d = T1 - T2;
        V[1] = T[0] + s;
        Cplx tt = T[0] - s * h, e = d * t;
        V[7] = tt + mulMinusI(e);
        V[5] = conj(tt + mulPlusI(e));
        Real r12 = R[1] - R[2];
        V[3] = {R[0] + r12 * h, -((R[1] + R[2]) * t)};
        V[9] = realC(R[0] - r12);
        return V;
    };
    plan.second = [](const CVec& P) {
        // The length-18 plan on H[0] = P[0], H[9] = P[9], H[k] = conj P[k] (0 < k < 9).
        SpectrumFn hc = [&P](int k) { return k <= 9 ? conj(P[k]) : P[18 - k]; };
        StageTransforms out;
        out.realOut = [](int, int, const CVec& hv) { return foldedNineRoot2(hv); };
        RVec z = realInvGoodThomas(9, 2, false, {}, out, hc);
        RVec y(18);
        for (int l = 0; l < 18; ++l) y[l] = z[(18 - l) % 18];
        return y;
    };
    return realInvRader(19, r, X0, H, plan);
}

// (x + i y) (c - i s), s, c of the angle 2 pi m/n: the real part c x + s y and
// sin(pi/3) times the imaginary part, (s3 c) y - (s3 s) x, with the folded
// constants.
struct TurnedBySin3 {
    Real re, im3;
};
inline TurnedBySin3 turnFoldingSin3(Cplx z, long m, long n) {
    const Const s3 = sinC(1, 3);
    const Const c = cosC(m, n), s = sinC(m, n);
    return {z.re * c + z.im * s, z.im * foldedC(s3, c) - z.re * foldedC(s3, s)};
}

// How the odd part of the real forward RaderStep of 19 reads its values and
// writes its outputs.
enum class Rader19OddReading {
    // Class 0 the complex 3-point transform of (conj F1, conj F7, F5), the
    // real-output 3-point transforms with the factors e^(-i pi k2/3) merged in:
    // the conjugate reading, output l as formed.
    Conjugated,
    // Class 0 the complex 3-point transform of (F1, F7, conj F5): the kernel
    // w18^(k l), output l handed to the step as output 9 - l, negated (the
    // conjugate of Y[2^l]).
    Reversed,
};

// The inner transforms of the real forward RaderStep of 19 (g = 2, M = 18).
// First: GoodThomasStep 9 x 2, the real 9-point CooleyTukeyStep 3 x 3 with
// root w9^2 on a[2j] and a[(2j + 9) mod 18] first, then the butterflies.
// Even part: CooleyTukeyStep 3 x 3 with the forward root w9 over E0, E2, ...,
// E16: class 0 real (E0; E6, conj E6), class 1 the complex 3-point transform
// of (E2, E8, conj E4), class 2 its conjugate (not formed); twiddles w9, w9^2
// with sin(pi/3) folded into the imaginary parts; output n is y_E[-n mod 9].
// Odd part: the twiddled CT 3 x 3, class 1 (F3, F9, conj F3) real, class 0
// complex (read as `reading` says), twiddles w18, w18^2 with sin(pi/3) folded.
// Im P[6] and Re P[3] are formed with sqrt(3) |Re B|, sqrt(3) |Im B|.
inline RealRaderTransforms realRader19Transforms(Rader19OddReading reading) {
    RealRaderTransforms plan;
    plan.foldEven = 6;
    plan.foldOdd = 3;
    plan.first = [](const RVec& a) {
        return realGoodThomas(9, 2, realCooleyTukey(3, 3, realPrime(), realPrime(), complexPrime()), realButterfly(),
                              bf())(a, 1);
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
        TurnedBySin3 T[3];
        T[0] = {Z1[0].re, Z1[0].im * s3};
        T[1] = turnFoldingSin3(Z1[1], 1, 9);
        T[2] = turnFoldingSin3(Z1[2], 2, 9);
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
    plan.odd = [reading](const CVec& F) {
        const Const h = cosC(1, 3), s3 = sinC(1, 3);
        const bool conjugated = reading == Rader19OddReading::Conjugated;
        // Class 0 through the complex 3-point transform with root w3; class 1
        // from its real element F9 (F[3].im arrives as sin(pi/3) Im F3).
        CVec U;
        Real R1[3];
        if (conjugated) {
            U = directPrime({conj(F[1]), conj(F[7]), F[5]}, 1, Stage::Later);
            Real s1 = F[9].re + F[3].re, t1 = F[9].re - F[3].re * h;
            R1[0] = s1, R1[1] = -(t1 + F[3].im), R1[2] = t1 - F[3].im;
        } else {
            Real t1 = F[9].re - F[3].re * h;
            R1[0] = F[9].re + F[3].re, R1[1] = F[3].im - t1, R1[2] = t1 + F[3].im;
            U = directPrime({F[1], F[7], conj(F[5])}, 1, Stage::Later);
        }
        TurnedBySin3 T[3];
        T[0] = {U[0].re, U[0].im * s3};
        T[1] = turnFoldingSin3(U[1], 1, 18);
        T[2] = turnFoldingSin3(U[2], 1, 9);
        RVec z(9);
        for (int k1 = 0; k1 < 3; ++k1) {
            z[k1] = conjugated ? T[k1].re + R1[k1] : R1[k1] + T[k1].re;
            Real m = R1[k1] - T[k1].re * h;
            if (conjugated) z[k1 + 6] = m + T[k1].im3;
            z[k1 + 3] = T[k1].im3 - m;
            if (!conjugated) z[k1 + 6] = m + T[k1].im3;
        }
        if (conjugated) return z;
        RVec y(9);
        y[0] = z[0];
        for (int l = 1; l < 9; ++l) y[l] = -z[9 - l];
        return y;
    };
    return plan;
}

// The real forward RaderStep of 19 with root exponent r: X[0..9].
inline CVec realRader19(const RVec& y, int r, Rader19OddReading reading = Rader19OddReading::Conjugated) {
    return realRader(y, r, realRader19Transforms(reading));
}
// The same as a factor transform of a composition.
inline RealTransform realRader19Step(Rader19OddReading reading) {
    return [reading](const RVec& v, int R) { return realRader19(v, R, reading); };
}

}  // namespace zdt::gen
