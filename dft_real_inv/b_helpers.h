// Factor transforms of the real inverse plans built from Good-Thomas steps
// (lengths 6 .. 35 with factors 2, 3, 4, 5, 7 and 8).
//
// A transform "with root r" of length p maps its values v[j] to
//     y[m] = sum_j v[j] * e^(+2 pi i r j m / p).
// Real-output transforms take a doubled half spectrum v[0..p/2] (v[0] and, for
// even p, v[p/2] real; the others complex and already carrying the factor 2 of
// their conjugate pair) and return p reals; complex transforms take p complex
// values.  A rotated transform (r != 1) is the plain arrangement (r = 1) whose
// output r*m mod p is taken as output m.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "blocks.h"
#include "graph.h"
#include "real_inv.h"
#include "radix2.h"

namespace zdt::gen::rinvb {

inline int modp(long a, long m) {
    a %= m;
    return static_cast<int>(a < 0 ? a + m : a);
}

// Takes the outputs of a plain arrangement as those of the transform with root r.
inline RVec rotate(const RVec& plain, int r) {
    const int p = static_cast<int>(plain.size());
    RVec y(p);
    for (int m = 0; m < p; ++m) y[m] = plain[modp(long(r) * m, p)];
    return y;
}
inline CVec rotate(const CVec& plain, int r) {
    const int p = static_cast<int>(plain.size());
    CVec y(p);
    for (int m = 0; m < p; ++m) y[m] = plain[modp(long(r) * m, p)];
    return y;
}

// Plain real-output transforms (root 1) in the arrangements of the direct
// real inverse kernels of lengths 2, 3, 4, 5, 7 and 8.
inline RVec realOutPlain(Real v0, const CVec& v) {
    const int h = static_cast<int>(v.size()) - 1;  // v[1..h] (v[0] unused)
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
inline RVec realOutOdd(int r, Real v0, const CVec& v) { return rotate(realOutPlain(v0, v), r); }

// Real 2-point transform.
inline RVec realOut2(Real v0, Real v1) { return {v0 + v1, v0 - v1}; }

// Real-output 4-point transform (radix-2 arrangement) of v0, v1 (complex), v2, root r.
inline RVec realOut4(int r, Real v0, Cplx v1, Real v2) {
    Real a = v0 + v2, b = v0 - v2;
    return rotate(RVec{a + v1.re, b - v1.im, a - v1.re, b + v1.im}, r);
}

// Real-output 8-point transform (radix-2 arrangement) of v0, v1, v2, v3 (complex), v4, root r.
inline RVec realOut8(int r, Real v0, Cplx v1, Cplx v2, Cplx v3, Real v4) {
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
    return rotate(x, r);
}

// Complex transforms with root r (inverse direction).
inline CVec complexOut(int r, const CVec& v) {
    const int p = static_cast<int>(v.size());
    switch (p) {
    case 2:
        return butterfly(v);
    case 3:
    case 5:
    case 7:
        return directPrime(v, modp(-r, p), Stage::Later);
    case 4: {  // radix-2, plain outputs s02 + s13, d02 + i d13, s02 - s13, d02 - i d13
        Cplx s02 = v[0] + v[2], d02 = v[0] - v[2], s13 = v[1] + v[3], d13 = v[1] - v[3];
        return rotate(CVec{s02 + s13, d02 + mulPlusI(d13), s02 - s13, d02 + mulMinusI(d13)}, r);
    }
    case 8:  // CT 2x4 of the plain inverse, 4 = 2x2
        return rotate(cooleyTukey(v, 2, 4, 7, Stage::Later, bf(), ct(2, 2, bf(), bf())), r);
    default:
        throw std::logic_error("complex transform of length " + std::to_string(p));
    }
}

// A spectrum-stage or middle-stage real-output transform of the half hv[0..p/2]
// with root r (p = 2, 3, 4, 5, 7, 8).
inline RVec realOut(int p, int r, const CVec& hv) {
    switch (p) {
    case 2:
        return realOut2(hv[0].re, hv[1].re);
    case 3:
    case 5:
    case 7:
        return realOutOdd(r, hv[0].re, hv);
    case 4:
        return realOut4(r, hv[0].re, hv[1], hv[2].re);
    case 8:
        return realOut8(r, hv[0].re, hv[1], hv[2], hv[3], hv[4].re);
    default:
        throw std::logic_error("real-output transform of length " + std::to_string(p));
    }
}

// A 3-point real-output transform folded at the layout value j: the column is
// (v0, H[j] or conj H[j], ...); `conjugated` tells which.  y0 = 2 Re j + v0,
// A = v0 - 0.5 (2 Re j), plain outputs A -+ sqrt3 * (+-Im j); root r.
inline RVec foldedOut3(int r, Real v0, int j, bool conjugated) {
    Real a = reD(j);
    Real f = imRaw(j) * sqrt3Folded();
    if (conjugated) f = -f;
    Real A = v0 - a * cosC(1, 3);
    return rotate(RVec{a + v0, A - f, A + f}, r);
}

// Transform of a GT column (or group) of length p: the column values are
// col[kb] = H[base + step*kb]; self-conjugate columns get the real-output
// transform of their half, the others the complex transform.  `fold` makes
// the 3-point real-output transform fold its imaginary part.
struct StageTransforms {
    // optional overrides by length p: real-output of a half, complex of all values
    std::function<RVec(int p, int r, const CVec& half)> realOut;
    std::function<CVec(int p, int r, const CVec& all)> complexOut;
};

inline RVec stdRealOut(const StageTransforms& t, int p, int r, const CVec& hv) {
    return t.realOut ? t.realOut(p, r, hv) : realOut(p, r, hv);
}
inline CVec stdComplexOut(const StageTransforms& t, int p, int r, const CVec& v) {
    return t.complexOut ? t.complexOut(p, r, v) : complexOut(r, v);
}

// GoodThomasStep GT a x b in real inverse form (a writes the outputs, b reads
// the spectrum).  Returns x[0..N-1] before the scale.  When `foldSpectrum` is
// set, self-conjugate 3-point columns of the spectrum stage fold their
// imaginary part (b = 3).
using HFn = std::function<Cplx(int)>;

inline RVec gt2(int a, int b, bool foldSpectrum, const StageTransforms& spectrumStage = {},
                const StageTransforms& out = {}, const HFn& H = spectrumH) {
    const int N = a * b, A = N / a, B = N / b;
    const int ra = modp(A, a), rb = modp(B, b);
    const int ha = a / 2;
    // Spectrum stage.
    std::vector<CVec> Y(ha + 1, CVec(b));
    for (int ka = 0; ka <= ha; ++ka) {
        const bool selfConj = modp(2 * ka, a) == 0;
        auto idx = [&](int kb) { return modp(long(A) * ka + long(B) * kb, N); };
        if (selfConj) {
            RVec y;
            if (foldSpectrum && b == 3) {
                int k1 = idx(1);
                bool conjugated = k1 > N / 2;
                int j = conjugated ? N - k1 : k1;
                y = foldedOut3(rb, H(idx(0)).re, j, conjugated);
            } else {
                CVec hv(b / 2 + 1);
                for (int kb = 0; kb <= b / 2; ++kb) hv[kb] = H(idx(kb));
                y = stdRealOut(spectrumStage, b, rb, hv);
            }
            for (int nb = 0; nb < b; ++nb) Y[ka][nb] = realC(y[nb]);
        } else {
            CVec col(b);
            for (int kb = 0; kb < b; ++kb) col[kb] = H(idx(kb));
            Y[ka] = stdComplexOut(spectrumStage, b, rb, col);
        }
    }
    // Output stage.
    RVec x(N);
    for (int nb = 0; nb < b; ++nb) {
        CVec hv(ha + 1);
        for (int ka = 0; ka <= ha; ++ka) hv[ka] = Y[ka][nb];
        RVec y = stdRealOut(out, a, ra, hv);
        for (int na = 0; na < a; ++na) x[modp(long(A) * na + long(B) * nb, N)] = y[na];
    }
    return x;
}

// GoodThomasStep GT a x b x c in real inverse form: c-point transforms of the
// groups on the spectrum, b-point transforms in the middle, a-point transforms
// writing the outputs.  `foldSpectrum` as in gt2 (c = 3).
inline RVec gt3(int a, int b, int c, bool foldSpectrum, const HFn& H = spectrumH) {
    const int N = a * b * c, A = N / a, B = N / b, C = N / c;
    const int ra = modp(A, a), rb = modp(B, b), rc = modp(C, c);
    const int ha = a / 2;
    // T[ka][kb][nc], complex (real for self-conjugate groups).
    std::vector<std::vector<CVec>> T(ha + 1, std::vector<CVec>(b, CVec(c)));
    for (int ka = 0; ka <= ha; ++ka) {
        const bool selfA = modp(2 * ka, a) == 0;
        const int kbEnd = selfA ? b / 2 : b - 1;
        for (int kb = 0; kb <= kbEnd; ++kb) {
            const bool selfConj = selfA && modp(2 * kb, b) == 0;
            auto idx = [&](int kc) { return modp(long(A) * ka + long(B) * kb + long(C) * kc, N); };
            if (selfConj) {
                RVec y;
                if (foldSpectrum && c == 3) {
                    int k1 = idx(1);
                    bool conjugated = k1 > N / 2;
                    int j = conjugated ? N - k1 : k1;
                    y = foldedOut3(rc, H(idx(0)).re, j, conjugated);
                } else {
                    CVec hv(c / 2 + 1);
                    for (int kc = 0; kc <= c / 2; ++kc) hv[kc] = H(idx(kc));
                    y = realOut(c, rc, hv);
                }
                for (int nc = 0; nc < c; ++nc) T[ka][kb][nc] = realC(y[nc]);
            } else {
                CVec g(c);
                for (int kc = 0; kc < c; ++kc) g[kc] = H(idx(kc));
                T[ka][kb] = complexOut(rc, g);
            }
        }
    }
    // Middle stage: U[ka][nb][nc].
    std::vector<std::vector<CVec>> U(ha + 1, std::vector<CVec>(b, CVec(c)));
    for (int ka = 0; ka <= ha; ++ka) {
        const bool selfA = modp(2 * ka, a) == 0;
        for (int nc = 0; nc < c; ++nc) {
            if (selfA) {
                CVec hv(b / 2 + 1);
                for (int kb = 0; kb <= b / 2; ++kb) hv[kb] = T[ka][kb][nc];
                RVec y = realOut(b, rb, hv);
                for (int nb = 0; nb < b; ++nb) U[ka][nb][nc] = realC(y[nb]);
            } else {
                CVec v(b);
                for (int kb = 0; kb < b; ++kb) v[kb] = T[ka][kb][nc];
                CVec z = complexOut(rb, v);
                for (int nb = 0; nb < b; ++nb) U[ka][nb][nc] = z[nb];
            }
        }
    }
    // Output stage.
    RVec x(N);
    for (int nb = 0; nb < b; ++nb)
        for (int nc = 0; nc < c; ++nc) {
            CVec hv(ha + 1);
            for (int ka = 0; ka <= ha; ++ka) hv[ka] = U[ka][nb][nc];
            RVec y = realOut(a, ra, hv);
            for (int na = 0; na < a; ++na) x[modp(long(A) * na + long(B) * nb + long(C) * nc, N)] = y[na];
        }
    return x;
}

// ---------------------------------------------------------------------------
// Cooley-Tukey pieces of the prime-power lengths 9, 25, 27 (and 18).

// A twiddle constant pair of angle 2 pi m / n: |cos| and sin, with the sign of
// the cosine (the sine is positive for 0 < m < n/2).
inline int cosSign(long m, long n) { return cosq(2 * acosq(Exact(-1)) * m / n) < 0 ? -1 : 1; }

// Complex 3-point inverse with root e^(+2 pi i sigma/3) on (t0, t1, t2):
// s = t1 + t2, d = t1 - t2, y0 = t0 + s, g = t0 - 0.5 s, e = sin(pi/3) d,
// y1 = g + sigma i e, y2 = g - sigma i e.
inline CVec inv3(int sigma, Cplx t0, Cplx t1, Cplx t2) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    Cplx s = t1 + t2, d = t1 - t2;
    Cplx g = t0 - s * half, e = d * s3;
    Cplx ie = sigma > 0 ? mulPlusI(e) : mulMinusI(e);
    return {t0 + s, g + ie, g - ie};
}

// FoldedNinePointStep with root power r (1 or 2): y[n] = S0 + sum_k Re(S_k e^(+2 pi i r n k/9)),
// S3 = P + i Q / sin(pi/3).
inline RVec foldedNine(int r, Real S0, Cplx S1, Cplx S2, Cplx S4, Real P, Real Q) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    const int sigma = r == 1 ? 1 : -1;
    // Class 0.
    Real A[3];
    A[0] = S0 + P;
    Real h = S0 - P * half;
    A[1] = sigma > 0 ? h - Q : h + Q;
    A[2] = sigma > 0 ? h + Q : h - Q;
    // Class 1.
    CVec U = inv3(sigma, S1, S4, conj(S2));
    // Twiddles with folding and outputs.
    RVec y(9);
    for (int n = 0; n < 3; ++n) {
        Real V, W;
        if (n == 0) {
            V = U[0].re;
            W = U[0].im * s3;
        } else {
            const int m = r * n;  // theta = 2 pi m / 9
            const Const c = cosC(m, 9), sn = sinC(m, 9);
            const int cs = cosSign(m, 9);
            V = scaled(U[n].re, c, cs) - U[n].im * sn;
            W = U[n].re * foldedC(s3, sn) + scaled(U[n].im, foldedC(s3, c), cs);
        }
        Real t = A[n] - V * half;
        y[n] = A[n] + V;
        y[n + 3] = sigma > 0 ? t - W : t + W;
        y[n + 6] = sigma > 0 ? t + W : t - W;
    }
    return y;
}

// ---------------------------------------------------------------------------
// RaderStep in real inverse form for a prime p with root r: x[n] = sum_k X[k] e^(+2 pi i r k n / p)
// from X[0] and the doubled values H(j), j = 1..p-1 (conjugated above p/2).
struct RaderInvPlan {
    // U[0..L/2] of the real-input DFT of length L of u (A[2j] = U[j]).
    std::function<CVec(const RVec& u)> evenPart;
    // V[k] for the odd k = 1, 3, .., <= L, indexed by k (entries of even k unused).
    std::function<CVec(const RVec& v)> oddPart;
    // y[0..M-1] from the products P[0..L] (P[0], P[L] real, the others doubled).
    std::function<RVec(const CVec& P)> second;
    // Parts of P[k] formed multiplied by sin(pi/3) (sqrt(3)|B| constants): by k.
    std::vector<bool> foldRe, foldIm;
};

inline RVec raderInv(int p, int r, Real X0, const HFn& H, const RaderInvPlan& plan) {
    const int M = p - 1, L = M / 2;
    const long g = primitiveRoot(p), ginv = modInverse(g, p);
    RVec u(L), v(L);
    for (int m = 0; m < L; ++m) {
        Cplx a = H(static_cast<int>(powMod(g, m, p)));
        u[m] = a.re;
        v[m] = a.im;
    }
    CVec U = plan.evenPart(u), V = plan.oddPart(v);
    auto A = [&](int k) -> Cplx { return k % 2 == 0 ? U[k / 2] : mulPlusI(V[k]); };
    const int rr = modp(-r, p);
    auto B = raderSpectrum(p, rr);
    RVec x(p);
    x[0] = X0 + A(0).re;
    CVec P(L + 1);
    P[0] = realC(X0 - A(0).re * raderInvM(p));
    for (int k = 1; k < L; ++k) {
        const int sig = B[k].re < 0 ? -1 : 1, tau = B[k].im < 0 ? -1 : 1;
        Const c = raderRe2(p, rr, k), d = raderIm2(p, rr, k);
        Const cRe = c, dRe = d, cIm = c, dIm = d;
        if (k < static_cast<int>(plan.foldRe.size()) && plan.foldRe[k]) {
            cRe = raderRe3(p, rr, k);
            dRe = raderIm3(p, rr, k);
        }
        if (k < static_cast<int>(plan.foldIm.size()) && plan.foldIm[k]) {
            cIm = raderRe3(p, rr, k);
            dIm = raderIm3(p, rr, k);
        }
        Cplx a = A(k);
        P[k] = {scaled(a.re, cRe, sig) - scaled(a.im, dRe, tau), scaled(a.re, dIm, tau) + scaled(a.im, cIm, sig)};
    }
    {
        Cplx aL = A(L);
        Const sq = raderSqrtP(p);
        if (p % 4 == 1) {
            P[L] = realC(scaled(aL.re, sq, B[L].re < 0 ? -1 : 1));
        } else {
            // A[L] = i V[L], B[L] = i b: P[L] = -b V[L].
            P[L] = realC(scaled(aL.im, sq, B[L].im < 0 ? 1 : -1));
        }
    }
    RVec y = plan.second(P);
    for (int l = 0; l < M; ++l) x[powMod(ginv, l, p)] = y[l];
    return x;
}

// The real-input 5-point DFT of f in symmetric form: F[0] = (f0 + s1) + s2,
// Re F[1] = (f0 + c1 s1) - c2 s2, Re F[2] = (f0 - c2 s1) + c1 s2,
// Im F[1] = -(sin(2pi/5) d1 + sin(4pi/5) d2), Im F[2] = -(sin(4pi/5) d1 - sin(2pi/5) d2).
inline CVec realFwd5(const RVec& f) {
    const Const c1 = cosC(1, 5), c2 = cosC(2, 5), s1 = sinC(2, 5), s2 = sinC(1, 5);
    Real g1 = f[1] + f[4], g2 = f[2] + f[3], d1 = f[1] - f[4], d2 = f[2] - f[3];
    return {realC((f[0] + g1) + g2), {(f[0] + g1 * c1) - g2 * c2, -(d1 * s2 + d2 * s1)},
            {(f[0] - g1 * c2) + g2 * c1, -(d1 * s1 - d2 * s2)}};
}

// The Rader step of 11 with root r: first transform two real-input 5-point DFTs
// (of u and of the alternated v), second transform the GT 5x2 real inverse of length 10.
inline RVec rader11(int r, Real X0, const HFn& H) {
    RaderInvPlan plan;
    plan.evenPart = [](const RVec& u) { return realFwd5(u); };
    plan.oddPart = [](const RVec& v) {
        CVec W = realFwd5(RVec{v[0], -v[1], v[2], -v[3], v[4]});
        CVec V(6);
        V[5] = W[0];
        V[3] = conj(W[1]);
        V[1] = conj(W[2]);
        return V;
    };
    plan.second = [](const CVec& P) {
        HFn h = [&P](int k) { return k <= 5 ? P[k] : conj(P[10 - k]); };
        return gt2(5, 2, false, {}, {}, h);
    };
    return raderInv(11, r, X0, H, plan);
}

// A prime factor p computed by a Rader step inside a Good-Thomas step: the
// real-output transform of the half hv[0..(p-1)/2] with root r.
inline RVec raderFactor(const std::function<RVec(int, Real, const HFn&)>& step, int p, int r, const CVec& hv) {
    HFn h = [hv, p](int j) { return 2 * j < p ? hv[j] : conj(hv[p - j]); };
    return step(r, hv[0].re, h);
}

// The Rader step of 13 with root r: first transform GT 3x2 (even half) and the
// twiddled odd-frequency transform (pairs c, c + 3, twiddles w12^c, a 3-point DFT);
// products with Im P[2], Im P[4] formed multiplied by sin(pi/3); second transform
// the GT 4x3 real inverse of length 12 taking those two parts as they are.
inline RVec rader13(int r, Real X0, const HFn& H) {
    const Const h = cosC(1, 3), t = sinC(1, 3);
    RaderInvPlan plan;
    plan.evenPart = [h, t](const RVec& u) {
        Real se2 = u[2] + u[4], so2 = u[5] + u[1];
        Real Se = u[0] + se2, So = u[3] + so2;
        Cplx Te = {u[0] - se2 * h, -((u[2] - u[4]) * t)};
        Cplx To = {u[3] - so2 * h, -((u[5] - u[1]) * t)};
        return CVec{realC(Se + So), Te - To, conj(Te + To), realC(Se - So)};
    };
    plan.oddPart = [h, t](const RVec& v) {
        Cplx t0 = {v[0], -v[3]};
        Cplx t1 = {v[1] * t - v[4] * h, -(v[1] * h + v[4] * t)};
        Cplx t2 = {v[2] * h - v[5] * t, -(v[2] * t + v[5] * h)};
        Cplx s12 = t1 + t2;
        Cplx Z0 = t0 + s12, mu = t0 - s12 * h, nu = (t1 - t2) * t;
        Cplx Z1 = mu + mulMinusI(nu), Z2 = mu + mulPlusI(nu);
        CVec V(7);
        V[1] = Z0;
        V[5] = Z1;
        V[3] = conj(Z2);
        return V;
    };
    plan.foldIm = {false, false, true, false, true, false};
    plan.second = [h](const CVec& P) {
        // Im P[2], Im P[4] arrive as phi2, phi4.
        Real Y0[3], Y2[3];
        Y0[0] = P[0].re + P[4].re;
        Real T0 = P[0].re - P[4].re * h;
        Y0[1] = T0 - P[4].im;
        Y0[2] = T0 + P[4].im;
        Y2[0] = P[6].re + P[2].re;
        Real T2 = P[6].re - P[2].re * h;
        Y2[1] = T2 + P[2].im;
        Y2[2] = T2 - P[2].im;
        CVec Y1 = complexOut(1, CVec{P[3], conj(P[5]), conj(P[1])});
        RVec y(12);
        for (int nb = 0; nb < 3; ++nb) {
            RVec o = realOut4(3, Y0[nb], Y1[nb], Y2[nb]);
            for (int na = 0; na < 4; ++na) y[modp(3 * na + 4 * nb, 12)] = o[na];
        }
        return y;
    };
    return raderInv(13, r, X0, H, plan);
}

// The Rader step of 17 with root r: first transform the real radix-2
// arrangement of length 16 entered after its first stage (even half a real
// 8-point DFT, odd half pairs c, c + 4, twiddles w16^c and a 4-point DFT), with
// sqrt(1/2) v[2] and sqrt(1/2) v[6] given by `omega` (folded reads); second
// transform the real radix-2 inverse of length 16.
inline RVec rader17(int r, Real X0, const HFn& H, const std::function<Real(int)>& omega) {
    const Const q = sqrtHalf(), c8 = cosC(1, 16), s8 = sinC(1, 16);
    RaderInvPlan plan;
    plan.evenPart = [q](const RVec& u) {
        Real b[4], e[4];
        for (int m = 0; m < 4; ++m) {
            b[m] = u[m] + u[m + 4];
            e[m] = u[m] - u[m + 4];
        }
        Real b02 = b[0] + b[2], b13 = b[1] + b[3];
        Real r1 = e[1] * q, r3 = e[3] * q;
        Real rd = r1 - r3, rs = r1 + r3;
        CVec U(5);
        U[0] = realC(b02 + b13);
        U[4] = realC(b02 - b13);
        U[2] = {b[0] - b[2], -(b[1] - b[3])};
        U[1] = {e[0] + rd, -(e[2] + rs)};
        U[3] = {e[0] - rd, e[2] - rs};
        return U;
    };
    plan.oddPart = [c8, s8, omega](const RVec& v) {
        Cplx t0 = {v[0], -v[4]};
        Cplx t1 = {v[1] * c8 - v[5] * s8, -(v[1] * s8 + v[5] * c8)};
        Cplx t3 = {v[3] * s8 - v[7] * c8, -(v[3] * c8 + v[7] * s8)};
        Real w2 = omega(2), w6 = omega(6);
        Cplx t2 = {w2 - w6, -(w2 + w6)};
        Cplx a = t0 + t2, b = t1 + t3, c = t0 - t2, d = t1 - t3;
        Cplx Z0 = a + b, Z2 = a - b, Z1 = c + mulMinusI(d), Z3 = c + mulPlusI(d);
        CVec V(9);
        V[1] = Z0;
        V[5] = Z1;
        V[7] = conj(Z2);
        V[3] = conj(Z3);
        return V;
    };
    plan.second = [](const CVec& P) {
        return realRadix2Inverse(16, [&P](int k) { return P[k]; });
    };
    return raderInv(17, r, X0, H, plan);
}

// omega(m) of a Rader step of 17 whose values are read from the layout: the
// undoubled imaginary part of the value behind v[m] times sqrt(2), with the
// sign of a conjugated read.  `index(j)` gives the layout index k and whether
// the factor's value j is conj H[k].
inline std::function<Real(int)> rader17Omega(const std::function<std::pair<int, bool>(int)>& index) {
    return [index](int m) {
        auto [k, conjugated] = index(static_cast<int>(powMod(3, m, 17)));
        Real w = imRaw(k) * sqrt2Folded();
        return conjugated ? -w : w;
    };
}

// Direct real-input DFT of odd prime length p in symmetric form: a_m = f[m] + f[p-m],
// d_m = f[m] - f[p-m]; F[0] = f[0] + sum a_m; Re F[j] = f[0] + sum cos(2 pi m j/p) a_m,
// Im F[j] = -sum sin(2 pi m j/p) d_m (sums from the left).  Returns F[0..h].
inline CVec directRealFwd(const RVec& f) {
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

}  // namespace zdt::gen::rinvb
