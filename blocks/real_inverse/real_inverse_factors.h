// The factor transforms of the real inverse compositions: real-output
// transforms of lengths 2, 3, 4, 5, 7 and 8 and complex transforms of lengths
// 2, 3, 4, 5, 7 and 8, all in the inverse direction and with a root of their
// own.
//
// A transform "with root r" of length p maps its values v[j] to
//     y[m] = sum_j v[j] * e^(+2 pi i r j m / p).
// Real-output transforms take a doubled half spectrum v[0..p/2] (v[0] and, for
// even p, v[p/2] real; the others complex and already carrying the factor 2 of
// their conjugate pair) and return p reals; complex transforms take p complex
// values.  A rotated transform (r != 1) is the plain arrangement (r = 1) whose
// output r*m mod p is taken as output m.
#pragma once

#include <stdexcept>
#include <string>

#include "blocks.h"
#include "constant_signs.h"
#include "integers.h"
#include "root_by_permuting.h"
#include "graph.h"
#include "real_inv.h"

namespace zdt::gen {

// Plain real-output transforms (root 1) of lengths 3, 5 and 7 in the
// arrangements of the direct real inverse kernels of those lengths, from v0
// and v[1..h] (v[0] unused).
inline RVec realInvPrime(Real v0, const CVec& v) {
    const int h = static_cast<int>(v.size()) - 1;
    switch (h) {
    case 1: {  // p = 3
        const Const half = cosC(1, 3), s = sinC(1, 3);
        Real a = v[1].re, b = v[1].im;
        Real P = v0 - a * half, Q = b * s;
        return {a + v0, P - Q, P + Q};
    }
    case 2: {  // p = 5
        const Const c1 = cosC(1, 5), c2 = cosC(2, 5), s1 = sinC(2, 5), s2 = sinC(1, 5);
        Real a1 = v[1].re, a2 = v[2].re, b1 = v[1].im, b2 = v[2].im;
        Real y0 = (a1 + a2) + v0;
        Real P1 = (a1 * c1 - a2 * c2) + v0, Q1 = b2 * s1 + b1 * s2;
        Real P2 = a2 * c1 + (v0 - a1 * c2), Q2 = b1 * s1 - b2 * s2;
        return {y0, P1 - Q1, P2 - Q2, P2 + Q2, P1 + Q1};
    }
    case 3: {  // p = 7
        const Const c1 = cosC(1, 7), c2 = cosC(2, 7), c3 = cosC(3, 7);
        const Const s1 = sinC(1, 7), s2 = sinC(2, 7), s3 = sinC(3, 7);
        Real a1 = v[1].re, a2 = v[2].re, a3 = v[3].re, b1 = v[1].im, b2 = v[2].im, b3 = v[3].im;
        Real y0 = v0 + (a2 + (a1 + a3));
        Real P1 = ((a1 * c1 - a3 * c3) - a2 * c2) + v0, Q1 = (b1 * s1 + b3 * s3) + b2 * s2;
        Real P2 = (a3 * c1 + (v0 - a1 * c2)) - a2 * c3, Q2 = (b1 * s2 - b3 * s1) - b2 * s3;
        Real P3 = ((v0 - a1 * c3) - a3 * c2) + a2 * c1, Q3 = (b1 * s3 + b3 * s2) - b2 * s1;
        return {y0, P1 - Q1, P2 - Q2, P3 - Q3, P3 + Q3, P2 + Q2, P1 + Q1};
    }
    default:
        throw std::logic_error("real-output transform of half length " + std::to_string(h));
    }
}

// Real-output transform of odd length p = 2*(v.size()-1)+1 with root r.
inline RVec realInvPrime(int r, Real v0, const CVec& v) { return permuteToRoot(realInvPrime(v0, v), r); }

// Real 2-point transform.
inline RVec realInv2(Real v0, Real v1) { return {v0 + v1, v0 - v1}; }

// Real-output 4-point transform (radix-2 arrangement) of v0, v1 (complex), v2, root r.
inline RVec realInv4(int r, Real v0, Cplx v1, Real v2) {
    Real a = v0 + v2, b = v0 - v2;
    return permuteToRoot(RVec{a + v1.re, b - v1.im, a - v1.re, b + v1.im}, r);
}

// Real-output 8-point transform (radix-2 arrangement) of v0, v1, v2, v3 (complex), v4, root r.
inline RVec realInv8(int r, Real v0, Cplx v1, Cplx v2, Cplx v3, Real v4) {
    const Const h = sqrtHalf();
    Real a = v0 + v4, b = v0 - v4;
    Real e0 = a + v2.re, e2 = a - v2.re, e1 = b - v2.im, e3 = b + v2.im;
    Real p = v1.re + v3.re, q = v1.im - v3.im;
    Real c = (v1.re - v3.re) * h, d = (v1.im + v3.im) * h;
    Real cd = c - d, cs = c + d;
    RVec x(8);
    x[0] = e0 + p;
    x[4] = e0 - p;
    x[2] = e2 - q;
    x[6] = e2 + q;
    x[1] = e1 + cd;
    x[5] = e1 - cd;
    x[3] = e3 - cs;
    x[7] = e3 + cs;
    return permuteToRoot(x, r);
}

// Complex transforms with root r (inverse direction) of lengths 2, 3, 4, 5, 7, 8.
inline CVec complexInvFactor(int r, const CVec& v) {
    const int p = static_cast<int>(v.size());
    switch (p) {
    case 2:
        return butterfly(v);
    case 3:
    case 5:
    case 7:
        return directPrime(v, mod(-r, p), Stage::Later);
    case 4: {  // radix-2, plain outputs s02 + s13, d02 + i d13, s02 - s13, d02 - i d13
        Cplx s02 = v[0] + v[2], d02 = v[0] - v[2], s13 = v[1] + v[3], d13 = v[1] - v[3];
        return permuteToRoot(CVec{s02 + s13, d02 + mulPlusI(d13), s02 - s13, d02 + mulMinusI(d13)}, r);
    }
    case 8:  // CT 2x4 of the plain inverse, 4 = 2x2
        return permuteToRoot(cooleyTukey(v, 2, 4, 7, Stage::Later, bf(), ct(2, 2, bf(), bf())), r);
    default:
        throw std::logic_error("complex transform of length " + std::to_string(p));
    }
}

// The real-output transform of the half hv[0..p/2] with root r (p = 2, 3, 4, 5, 7, 8).
inline RVec realInvFactor(int p, int r, const CVec& hv) {
    switch (p) {
    case 2:
        return realInv2(hv[0].re, hv[1].re);
    case 3:
    case 5:
    case 7:
        return realInvPrime(r, hv[0].re, hv);
    case 4:
        return realInv4(r, hv[0].re, hv[1], hv[2].re);
    case 8:
        return realInv8(r, hv[0].re, hv[1], hv[2], hv[3], hv[4].re);
    default:
        throw std::logic_error("real-output transform of length " + std::to_string(p));
    }
}

// A 3-point real-output transform folded at the layout value j: the column is
// (v0, H[j] or conj H[j], ...); `conjugated` tells which.  y0 = 2 Re j + v0,
// A = v0 - 0.5 (2 Re j), plain outputs A -+ sqrt3 * (+-Im j); root r.  Im j is
// read undoubled and multiplied by the folded sqrt(3).
inline RVec realInvFolded3(int r, Real v0, int j, bool conjugated) {
    Real a = reD(j);
    Real f = imRaw(j) * sqrt3Folded();
    if (conjugated) f = -f;
    Real A = v0 - a * cosC(1, 3);
    return permuteToRoot(RVec{a + v0, A - f, A + f}, r);
}

}  // namespace zdt::gen
