// The 41-point Rader steps in real form.  Real inverse (real output, root r):
// realInvRader41, at the end of this file.
//
// The real forward RaderStep of 41 (g = 6, M = 40, L = 20), from y[0..40] to
// the half spectrum X[0..20] of X[k] = sum_n y[n] w41^(r n k).
//
//   First: GoodThomasStep 5 x 8, the real 5-point DirectPrimeDFTs (root w5^3)
//   first, then the 8-point transforms with root w8^5: the real radix-2
//   arrangement of length 8 for k1 = 0, the complex CooleyTukeyStep 2 x 4 for
//   k1 = 1, 2.
//   Products: E0 = y0 - A0/40, E20 = (sqrt41/40) A20, the doubled 2 A[k] B[k].
//   Second, in the reading whose output n is X[6^n mod 41]:
//   - even frequencies: GoodThomasStep 5 x 4 on the frequency index j = (4 j1 +
//     5 j2) mod 20, the real-output 5-point transforms (root w5^-1) of the
//     conjugate-symmetric classes 0 and 2 and the complex 5-point transform
//     (root w5^4) of class 1, then the 4-point transforms over the classes;
//   - odd frequencies k = r0 + 10 q: the complex 4-point transforms over q of
//     the classes r0 = 1, 3, their twiddles w40^(r0 n1), the real class r0 = 5
//     (two multiplications by sqrt(1/2)), then for each n1 the real-output
//     5-point transform of (T5, T3, T1), output n = n1 + 4 n2 times (-1)^n2,
//     its cosine sums grouped as `Rader41OddGrouping` says.
#pragma once

#include <vector>

#include "cooley_tukey.h"
#include "real_inverse_40.h"
#include "real_inverse_rader.h"
#include "real_output_prime.h"
#include "real_rader.h"
#include "real_steps.h"
#include "symmetric_prime.h"

namespace zdt::gen {

// Output n of a second transform whose output n is X[g^n] as realRader reads
// it (entry l is X[g^(-l)]): X[g^n] itself for n = 0, the conjugate of entry
// L - n otherwise.
inline RVec readForwardOutputs(const RVec& v, bool imaginary) {
    const int L = static_cast<int>(v.size());
    RVec y(L);
    y[0] = v[0];
    for (int n = 1; n < L; ++n) y[L - n] = imaginary ? -v[n] : v[n];
    return y;
}

// How the odd frequencies' real-output 5-point transforms (one per class n1 of
// the outputs n = n1 + 4 n2, on T5, 2 T3, 2 T1) group their cosine sums; c1 =
// cos(2 pi/5), c2 = |cos(4 pi/5)|, the signs carried by the operands.
enum class Rader41OddGrouping {
    // Output 0 as (T5 + 2Re T3) + 2Re T1, the others from their first
    // positive term.
    FromFirstPositive,
    // The two products joined first, then T5: output 0 (2Re T1 + 2Re T3) + T5,
    // outputs 2, 3 (c1 2Re T1 - c2 2Re T3) + T5, outputs 1, 4 (c1 2Re T3 -
    // c2 2Re T1) + T5 in the classes n1 = 2, 3; in the classes n1 = 0, 1 the
    // outputs 1, 4 start from T5: (T5 - c2 2Re T1) + c1 2Re T3.
    ProductsFirst,
};

// The odd class n1's 5-point transform of (T5, T3, T1) as `grouping` says.
inline RVec rader41OddFive(Real t5, Cplx t3, Cplx t1, int n1, Rader41OddGrouping grouping) {
    if (grouping == Rader41OddGrouping::FromFirstPositive) return realOutputPrime(t5, {Cplx{}, t3, t1}, 5, 1);
    // Terms: 0 for T5, 1 for T3, 2 for T1.
    const std::vector<int> outputs14 = n1 < 2 ? std::vector<int>{0, 2, 1} : std::vector<int>{1, 2, 0};
    return realOutputPrimeOrdered(t5, {Cplx{}, t3, t1}, 5, 1, {{2, 1, 0}, outputs14, {2, 1, 0}});
}

inline RealRaderTransforms realRader41Transforms(Rader41OddGrouping grouping = Rader41OddGrouping::FromFirstPositive) {
    RealRaderTransforms plan;
    plan.first = [](const RVec& a) { return realGoodThomas(5, 8, realPrime(), realRadix2Rotated(), complex8())(a, 1); };
    plan.even = [](const CVec& E) {
        auto Y = [&E](int j) { return j <= 10 ? E[2 * j] : conj(E[40 - 2 * j]); };
        RVec U0 = realOutputPrime(E[0].re, {Cplx{}, Y(4), Y(8)}, 5, 1);
        RVec U2 = realOutputPrime(E[20].re, {Cplx{}, Y(14), Y(18)}, 5, 1);
        CVec U1 = complexPrime()({Y(5), Y(9), Y(13), Y(17), Y(1)}, 4, Stage::Later);
        RVec v(20);
        for (int n1 = 0; n1 < 5; ++n1) {
            Real s = U0[n1] + U2[n1], d = U0[n1] - U2[n1];
            v[(4 * n1) % 20] = s + U1[n1].re;
            v[(4 * n1 + 5) % 20] = d + U1[n1].im;
            v[(4 * n1 + 10) % 20] = s - U1[n1].re;
            v[(4 * n1 + 15) % 20] = d - U1[n1].im;
        }
        return readForwardOutputs(v, false);
    };
    plan.odd = [grouping](const CVec& F) {
        const Const h = sqrtHalf();
        auto G = [&F](int k) { return k < 20 ? F[k] : conj(F[40 - k]); };
        CVec T1 = complex4()({G(1), G(11), G(21), G(31)}, 1, Stage::Later);
        CVec T3 = complex4()({G(3), G(13), G(23), G(33)}, 1, Stage::Later);
        for (int n1 = 1; n1 < 4; ++n1) {
            T1[n1] = twiddle(T1[n1], n1, 40);
            T3[n1] = twiddle(T3[n1], 3 * n1, 40);
        }
        Real phi = F[5].re - F[15].re, phiP = F[5].im + F[15].im;
        Real p = phi * h, q = phiP * h;
        const Real T5[4] = {F[5].re + F[15].re, p + q, F[5].im - F[15].im, q - p};
        RVec v(20);
        for (int n1 = 0; n1 < 4; ++n1) {
            RVec z = rader41OddFive(T5[n1], T3[n1], T1[n1], n1, grouping);
            for (int n2 = 0; n2 < 5; ++n2) v[n1 + 4 * n2] = n2 % 2 ? -z[n2] : z[n2];
        }
        return readForwardOutputs(v, true);
    };
    return plan;
}

// The real forward RaderStep of 41 with root w41^r.
inline CVec realRader41(const RVec& y, int r = 1, Rader41OddGrouping grouping = Rader41OddGrouping::FromFirstPositive) {
    return realRader(y, r, realRader41Transforms(grouping));
}

// The real-input forward 5-point transform of u[0..4] (root w5) as the
// 41-point inverse Rader step forms it: P[0] = (s1 + u0) + s2,
// a1 = (c1 s1 + u0) - c2 s2, a2 = (u0 - c2 s1) + c1 s2 (with `a2FromU0`:
// (u0 + c1 s2) - c2 s1), P[1] = a1 - i b1, P[2] = a2 - i b2.
inline CVec realInvRader41Five(const RVec& u, bool a2FromU0) {
    const Const c1 = cosC(1, 5), c2 = cosC(2, 5), s1 = sinC(1, 5), s2 = sinC(2, 5);
    Real p1 = u[1] + u[4], d1 = u[1] - u[4], p2 = u[2] + u[3], d2 = u[2] - u[3];
    Real a1 = (p1 * c1 + u[0]) - p2 * c2;
    Real a2 = a2FromU0 ? (u[0] + p2 * c1) - p1 * c2 : (u[0] - p1 * c2) + p2 * c1;
    Real b1 = d1 * s1 + d2 * s2, b2 = d1 * s2 - d2 * s1;
    return {realC((p1 + u[0]) + p2), {a1, -b1}, {a2, -b2}};
}

// The Rader step of 41 with root r in real inverse form (g = 6, M = 40, L = 20).
// First transform: the even frequencies by GT 4x5 of length 20, the 5-point
// transforms of r[(5 m1 + 4 t) mod 20] first, then the 4-point transforms
// (root -i) over m1; the odd frequencies by the odd-frequency transform of
// length 20, split m = c + 4 t: 5-point transforms of the alternated
// q[c + 4 t] (block c = 2 with a2 from u0), for k' = 1, 3 the twiddles w40^(c k')
// and a 4-point transform over c, for k' = 5 the two products by sqrt(1/2).
// Second transform: the length-40 real inverse with the groupings of this
// step; its output l goes to x[6^-l mod 41].
inline RVec realInvRader41(int r, Real X0, const SpectrumFn& H) {
    RealInvRaderTransforms plan;
    plan.evenPart = [](const RVec& u) {
        CVec P[4];
        for (int m1 = 0; m1 < 4; ++m1) {
            RVec e(5);
            for (int t = 0; t < 5; ++t) e[t] = u[mod(5 * m1 + 4 * t, 20)];
            P[m1] = realInvRader41Five(e, false);
        }
        CVec R(11);
        {
            Real s02 = P[0][0].re + P[2][0].re, d02 = P[0][0].re - P[2][0].re;
            Real s13 = P[1][0].re + P[3][0].re, d13 = P[1][0].re - P[3][0].re;
            R[0] = realC(s02 + s13);
            R[10] = realC(s02 - s13);
            R[5] = {d02, -d13};
        }
        for (int j2 = 1; j2 <= 2; ++j2) {
            Cplx s02 = P[0][j2] + P[2][j2], d02 = P[0][j2] - P[2][j2];
            Cplx s13 = P[1][j2] + P[3][j2], d13 = P[1][j2] - P[3][j2];
            // j with j mod 4 = j1, j mod 5 = j2.
            Cplx Y[4] = {s02 + s13, d02 + mulMinusI(d13), s02 - s13, d02 + mulPlusI(d13)};
            for (int j1 = 0; j1 < 4; ++j1) {
                int j = 0;
                while (j % 4 != j1 || j % 5 != j2) ++j;
                if (j <= 10) R[j] = Y[j1];
                else R[20 - j] = conj(Y[j1]);
            }
        }
        return R;
    };
    plan.oddPart = [](const RVec& q) {
        const Const h = sqrtHalf();
        CVec P[4];
        for (int c = 0; c < 4; ++c) {
            RVec e(5);
            for (int t = 0; t < 5; ++t) e[t] = t % 2 ? -q[c + 4 * t] : q[c + 4 * t];
            P[c] = realInvRader41Five(e, c == 2);
        }
        CVec U(21);
        for (int kp : {1, 3}) {
            // V_c[1] = conj P_c[2], V_c[3] = conj P_c[1].
            Cplx T[4];
            for (int c = 0; c < 4; ++c) {
                Cplx V = conj(P[c][kp == 1 ? 2 : 1]);
                T[c] = c == 0 ? V : twiddle(V, c * kp, 40);
            }
            Cplx s02 = T[0] + T[2], d02 = T[0] - T[2], s13 = T[1] + T[3], d13 = T[1] - T[3];
            U[kp] = s02 + s13;
            U[kp + 10] = d02 + mulMinusI(d13);
            U[20 - kp] = conj(s02 - s13);
            U[10 - kp] = conj(d02 + mulPlusI(d13));
        }
        Real h1 = P[1][0].re * h, h3 = P[3][0].re * h;
        Real eta = h1 + h3, zeta = h1 - h3;
        U[5] = {P[0][0].re + zeta, -(P[2][0].re + eta)};
        U[15] = {P[0][0].re - zeta, P[2][0].re - eta};
        return U;
    };
    plan.second = [](const CVec& P) {
        SpectrumFn h = [&P](int k) { return k <= 20 ? P[k] : conj(P[40 - k]); };
        return realInverse40(h, Inverse40Grouping::InsideRader41);
    };
    return realInvRader(41, r, X0, H, plan);
}

}  // namespace zdt::gen
