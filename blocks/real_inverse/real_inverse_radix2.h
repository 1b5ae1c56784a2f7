// The real radix-2 inverse arrangement of the powers of two 2 .. 32: the
// real inverse of those lengths, the real-output transform of length 4, 8 or
// 16 inside a composition (a Good-Thomas factor, the second transform of the
// 17-point Rader step).
//
// The spectrum is given as a function h(k), k = 0..N/2, of values that
// already carry the doubling (h(0) and h(N/2) real).  The even-indexed
// spectrum gives, through the arrangement of half the length, the sequence
// e; the odd-indexed spectrum gives o through pairs, twiddles, two inverse
// transforms of length N/8 and final rotations; x[n] = e[n] + o[n] and
// x[n + N/2] = e[n] - o[n].
#pragma once

#include <functional>
#include <stdexcept>

#include "butterfly.h"
#include "real_inv.h"

namespace zdt::gen {

// a * e^(+2 pi i m / n), 0 <= m < n/2 ... the rotation costs of the
// arrangement: nothing for a multiple of pi/2, two multiplications for an odd
// multiple of pi/4, four otherwise (cos a_r - sin a_i, sin a_r + cos a_i).
inline Cplx realInvRotate(Cplx a, int m, int n) {
    m %= n;
    if (m == 0) return a;
    if (4 * m == n) return mulPlusI(a);
    if (8 * m == n) {
        const Const h = sqrtHalf();
        const Real pr = a.re * h, pi = a.im * h;
        return {pr - pi, pr + pi};
    }
    if (8 * m == 3 * n) {
        const Const h = sqrtHalf();
        const Real pr = a.re * h, pi = a.im * h;
        return {-(pr + pi), pr - pi};
    }
    if (4 * m > n) throw std::logic_error("rotation beyond pi/2 in the radix-2 arrangement");
    const Const c = cosC(m, n), s = sinC(m, n);
    return {a.re * c - a.im * s, a.re * s + a.im * c};
}

// The unscaled inverse transform of length q = 1, 2 or 4 (radix 2).
inline CVec realInvSmallInverse(const CVec& a) {
    switch (a.size()) {
    case 1: return a;
    case 2: return {a[0] + a[1], a[0] - a[1]};
    case 4: {
        const Cplx s02 = a[0] + a[2], d02 = a[0] - a[2], s13 = a[1] + a[3], d13 = a[1] - a[3];
        return {s02 + s13, d02 + mulPlusI(d13), s02 - s13, d02 - mulPlusI(d13)};
    }
    default: throw std::logic_error("inner transform length of the radix-2 arrangement");
    }
}

// The odd part of the radix-2 split of length n (n = 8, 16, 32): from the
// doubled values h(k) of the odd k < n/2 the n/2 reals
// o[m] = sum_{odd k < n/2} Re(h(k) e^(+2 pi i k m / n)): pairs (4j + 1, n/2 - 4j - 1),
// the differences rotated by e^(+2 pi i 4j / n), two inverse transforms of
// length n/8, final rotations by e^(+2 pi i m / n).
inline RVec realInvOddHalf(int n, const std::function<Cplx(int)>& h) {
    const int q = n / 8;
    CVec y(q), z(q);
    for (int j = 0; j < q; ++j) {
        const int k = 4 * j + 1, kp = n / 2 - k;
        const Cplx hk = h(k), hp = conj(h(kp));
        y[j] = hk + hp;
        z[j] = realInvRotate(hk - hp, 4 * j, n);
    }
    const CVec u = realInvSmallInverse(y), v = realInvSmallInverse(z);
    RVec o(n / 2);
    for (int m = 0; m < n / 4; ++m) {
        const Cplx w = realInvRotate(m % 2 ? v[(m - 1) / 2] : u[m / 2], m, n);
        o[m] = w.re;
        o[m + n / 4] = -w.im;
    }
    return o;
}

inline RVec realRadix2Inverse(int n, const std::function<Cplx(int)>& h) {
    if (n == 2) {
        const Real h0 = h(0).re, h1 = h(1).re;
        return {h0 + h1, h0 - h1};
    }
    if (n == 4) {
        const Real a = h(0).re + h(2).re, b = h(0).re - h(2).re;
        const Cplx v1 = h(1);
        return {a + v1.re, b - v1.im, a - v1.re, b + v1.im};
    }
    // Even part: the arrangement of length n/2 on h(0), h(2), ..., h(n/2).
    const RVec e = realRadix2Inverse(n / 2, [&](int k) { return h(2 * k); });
    return halvesButterfly(e, realInvOddHalf(n, h));
}

}  // namespace zdt::gen
