// Odd-prime transforms in symmetric form (pair sums a_m = f[m] + f[p-m] and
// differences d_m = f[m] - f[p-m]) as the inner transforms of the real
// inverse Rader steps use them: the real-input DFT of a real sequence, and the
// real-output transform of a doubled half spectrum.
#pragma once

#include "real_inverse_factors.h"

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
// v[1..h]: y[0] = v0 + sum Re v[j]; E_m = v0 + sum cos(2 pi r j m/p) Re v[j],
// F_m = sum sin(2 pi r j m/p) Im v[j]; y[m] = E_m - F_m, y[p-m] = E_m + F_m.
inline RVec directRealOut(int p, int r, Real v0, const CVec& v) {
    const int h = (p - 1) / 2;
    RVec y(p);
    RVec t0{v0};
    for (int j = 1; j <= h; ++j) t0.push_back(v[j].re);
    y[0] = sumInOrder(t0);
    for (int m = 1; m <= h; ++m) {
        RVec c{v0}, s;
        for (int j = 1; j <= h; ++j) {
            const long q = long(r) * j * m % p;
            c.push_back(scaled(v[j].re, cosC(q, p), cosSign(q, p)));
            s.push_back(scaled(v[j].im, sinC(q, p), 2 * q < p ? 1 : -1));
        }
        Real E = sumInOrder(c), F = sumInOrder(s);
        y[m] = E - F;
        y[p - m] = E + F;
    }
    return y;
}

// Real-output block of odd prime length p with root e^(+2 pi i rho/p): from
// the real z0 and the doubled pairs Z[1..h] (Z[0] unused) the p reals
// y[j] = z0 + sum_k Re(Z[k] e^(2 pi i rho k j/p)); y[0] = (z0 + Re Z[1]) + ...,
// and for j = 1..h the cosine part C_j and the sine part S_j are formed once,
// y[j] = C_j - S_j and y[p - j] = C_j + S_j.
inline RVec realOutputPrime(Real z0, const CVec& Z, int p, int rho) {
    const int h = (p - 1) / 2;
    const Exact pi = acosq(Exact(-1));
    RVec y(p);
    RVec t0{z0};
    for (int k = 1; k <= h; ++k) t0.push_back(Z[k].re);
    y[0] = sumInOrder(t0);
    for (int j = 1; j <= h; ++j) {
        RVec ct{z0}, st;
        for (int k = 1; k <= h; ++k) {
            long m = mod(long(rho) * k * j, p);
            Exact c = cosq(2 * pi * Exact(m) / Exact(p)), s = sinq(2 * pi * Exact(m) / Exact(p));
            ct.push_back(scaled(Z[k].re, cosC(m, p), c < 0 ? -1 : 1));
            st.push_back(scaled(Z[k].im, sinC(m, p), s < 0 ? -1 : 1));
        }
        Real C = sumFromFirstPositive(ct), S = sumFromFirstPositive(st);
        y[j] = C - S;
        y[p - j] = C + S;
    }
    return y;
}

}  // namespace zdt::gen
