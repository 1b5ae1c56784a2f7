// The real-output block of an odd prime (the second inner transforms of the
// real forward Rader steps).
#pragma once

#include "real_steps.h"

namespace zdt::gen {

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
