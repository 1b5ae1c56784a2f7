// Odd-prime transforms in symmetric form (pair sums a_m = f[m] + f[p-m] and
// differences d_m = f[m] - f[p-m]) as the inner transforms of the real
// inverse Rader steps use them: the real-input DFT of a real sequence, and the
// real-output transform of a doubled half spectrum.
#pragma once

#include "real_inverse_factors.h"
#include "real_output_prime.h"

namespace zdt::gen {

// The real-input 5-point DFT of f in symmetric form: F[0] = (f0 + s1) + s2,
// Re F[1] = (f0 + c1 s1) - c2 s2, Re F[2] = (f0 - c2 s1) + c1 s2,
// Im F[1] = -(sin(2pi/5) d1 + sin(4pi/5) d2), Im F[2] = -(sin(4pi/5) d1 - sin(2pi/5) d2).
inline CVec realInput5(const RVec& f) {
    const Const c1 = cosC(1, 5), c2 = cosC(2, 5), s1 = sinC(2, 5), s2 = sinC(1, 5);
    Real g1 = f[1] + f[4], g2 = f[2] + f[3], d1 = f[1] - f[4], d2 = f[2] - f[3];
    return {realC((f[0] + g1) + g2), {(f[0] + g1 * c1) - g2 * c2, -(d1 * s2 + d2 * s1)},
            {(f[0] - g1 * c2) + g2 * c1, -(d1 * s1 - d2 * s2)}};
}

// Direct real-input DFT of odd prime length p in symmetric form: a_m = f[m] + f[p-m],
// d_m = f[m] - f[p-m]; F[0] = f[0] + sum a_m; Re F[j] = f[0] + sum cos(2 pi m j/p) a_m,
// Im F[j] = -sum sin(2 pi m j/p) d_m (sums from the left).  Returns F[0..h].
inline CVec realInputPrime(const RVec& f) {
    const int p = static_cast<int>(f.size()), h = (p - 1) / 2;
    RVec a(h + 1), d(h + 1);
    for (int m = 1; m <= h; ++m) {
        a[m] = f[m] + f[p - m];
        d[m] = f[m] - f[p - m];
    }
    CVec F(h + 1);
    RVec t0{f[0]};
    for (int m = 1; m <= h; ++m) t0.push_back(a[m]);
    F[0] = realC(sumInOrder(t0));
    for (int j = 1; j <= h; ++j) {
        RVec c{f[0]}, s;
        for (int m = 1; m <= h; ++m) {
            const long q = long(m) * j % p;
            c.push_back(scaled(a[m], cosC(q, p), cosSign(q, p)));
            s.push_back(scaled(d[m], sinC(q, p), 2 * q < p ? 1 : -1));
        }
        F[j] = {sumInOrder(c), -sumInOrder(s)};
    }
    return F;
}

// Direct real-output transform of odd prime length p with root r from v0 and
// v[1..h], every sum from the left (real_output_prime.h).
inline RVec directRealOut(int p, int r, Real v0, const CVec& v) {
    return realOutputPrime(v0, v, p, r, Assoc::AsWritten);
}

}  // namespace zdt::gen
