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
//     5-point transform of (T5, T3, T1), output n = n1 + 4 n2 times (-1)^n2.
#pragma once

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

inline RealRaderTransforms realRader41Transforms() {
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
    plan.odd = [](const CVec& F) {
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
            RVec z = realOutputPrime(T5[n1], {Cplx{}, T3[n1], T1[n1]}, 5, 1);
            for (int n2 = 0; n2 < 5; ++n2) v[n1 + 4 * n2] = n2 % 2 ? -z[n2] : z[n2];
        }
        return readForwardOutputs(v, true);
    };
    return plan;
}

// The real forward RaderStep of 41 with root w41^r.
inline CVec realRader41(const RVec& y, int r = 1) { return realRader(y, r, realRader41Transforms()); }

}  // namespace zdt::gen
