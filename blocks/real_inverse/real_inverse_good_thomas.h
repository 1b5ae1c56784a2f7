// GoodThomasStep in real inverse form, with two or three factors: from the
// doubled half spectrum to the N reals before the scale.
//
// The spectrum is read through a function H(k) (any k mod N; H[0], H[N/2]
// real, H[N-k] = conj H[k]), by default the spectrumH of the plan.  The first
// factor a writes the outputs, the last factor reads the spectrum.  A column
// (a group of the spectrum, or a column of the middle stage) that is its own
// conjugate goes through the real-output transform of its half, every other
// column through the complex transform of all its values.
#pragma once

#include <functional>
#include <vector>

#include "real_inverse_factors.h"

namespace zdt::gen {

using SpectrumFn = std::function<Cplx(int)>;

// Factor transforms that a composition puts in place of the standard ones
// (realInvFactor, complexInvFactor) of a stage: a real-output transform of a
// half, a complex transform of all values; unset: the standard one.
struct StageTransforms {
    std::function<RVec(int p, int r, const CVec& half)> realOut;
    std::function<CVec(int p, int r, const CVec& all)> complexOut;
};

inline RVec stageRealOut(const StageTransforms& t, int p, int r, const CVec& hv) {
    return t.realOut ? t.realOut(p, r, hv) : realInvFactor(p, r, hv);
}
inline CVec stageComplexOut(const StageTransforms& t, int p, int r, const CVec& v) {
    return t.complexOut ? t.complexOut(p, r, v) : complexInvFactor(r, v);
}

// The real-output transform of a self-conjugate spectrum column of length c
// whose value kc is H(idx(kc)), with root rc; with `fold` a 3-point column
// folds its imaginary part (realInvFolded3); with `prefolded` the imaginary
// part of its value 1 arrives from H already multiplied by sin(pi/3).
// Returned as complex values with exact zero imaginary parts.
inline CVec selfConjugateColumn(int c, int rc, bool fold, int N, const std::function<int(int)>& idx,
                                const SpectrumFn& H, const StageTransforms& t, bool prefolded = false) {
    RVec y;
    if (prefolded && c == 3) {
        const Real v0 = H(idx(0)).re;
        const Cplx v1 = H(idx(1));
        const Real A = v0 - v1.re * cosC(1, 3);
        y = permuteToRoot(RVec{v1.re + v0, A - v1.im, A + v1.im}, rc);
    } else if (fold && c == 3) {
        const int k1 = idx(1);
        const bool conjugated = k1 > N / 2;
        y = realInvFolded3(rc, H(idx(0)).re, conjugated ? N - k1 : k1, conjugated);
    } else {
        CVec hv(c / 2 + 1);
        for (int kc = 0; kc <= c / 2; ++kc) hv[kc] = H(idx(kc));
        y = stageRealOut(t, c, rc, hv);
    }
    CVec z(c);
    for (int n = 0; n < c; ++n) z[n] = realC(y[n]);
    return z;
}

// GoodThomasStep GT a x b in real inverse form (a writes the outputs, b reads
// the spectrum).  `foldSpectrum`: self-conjugate 3-point columns of the
// spectrum stage fold their imaginary part (b = 3); `spectrumPrefolded`: they
// read it already folded.
inline RVec realInvGoodThomas(int a, int b, bool foldSpectrum, const StageTransforms& spectrumStage = {},
                              const StageTransforms& out = {}, const SpectrumFn& H = spectrumH,
                              bool spectrumPrefolded = false) {
    const int N = a * b, A = N / a, B = N / b;
    const int ra = mod(A, a), rb = mod(B, b);
    const int ha = a / 2;
    // Spectrum stage.
    std::vector<CVec> Y(ha + 1, CVec(b));
    for (int ka = 0; ka <= ha; ++ka) {
        auto idx = [&](int kb) { return mod(long(A) * ka + long(B) * kb, N); };
        if (mod(2 * ka, a) == 0) {
            Y[ka] = selfConjugateColumn(b, rb, foldSpectrum, N, idx, H, spectrumStage, spectrumPrefolded);
        } else {
            CVec col(b);
            for (int kb = 0; kb < b; ++kb) col[kb] = H(idx(kb));
            Y[ka] = stageComplexOut(spectrumStage, b, rb, col);
        }
    }
    // Output stage.
    RVec x(N);
    for (int nb = 0; nb < b; ++nb) {
        CVec hv(ha + 1);
        for (int ka = 0; ka <= ha; ++ka) hv[ka] = Y[ka][nb];
        RVec y = stageRealOut(out, a, ra, hv);
        for (int na = 0; na < a; ++na) x[mod(long(A) * na + long(B) * nb, N)] = y[na];
    }
    return x;
}

// GoodThomasStep GT a x b x c in real inverse form: c-point transforms of the
// groups on the spectrum, b-point transforms in the middle, a-point transforms
// writing the outputs (the real-output transform of `out` where it is set).
// `foldSpectrum` and `spectrumPrefolded` as above (c = 3).
inline RVec realInvGoodThomas3(int a, int b, int c, bool foldSpectrum, const SpectrumFn& H = spectrumH,
                               bool spectrumPrefolded = false, const StageTransforms& out = {}) {
    const int N = a * b * c, A = N / a, B = N / b, C = N / c;
    const int ra = mod(A, a), rb = mod(B, b), rc = mod(C, c);
    const int ha = a / 2;
    // T[ka][kb][nc], complex (real for self-conjugate groups).
    std::vector<std::vector<CVec>> T(ha + 1, std::vector<CVec>(b, CVec(c)));
    for (int ka = 0; ka <= ha; ++ka) {
        const bool selfA = mod(2 * ka, a) == 0;
        const int kbEnd = selfA ? b / 2 : b - 1;
        for (int kb = 0; kb <= kbEnd; ++kb) {
            auto idx = [&](int kc) { return mod(long(A) * ka + long(B) * kb + long(C) * kc, N); };
            if (selfA && mod(2 * kb, b) == 0) {
                T[ka][kb] = selfConjugateColumn(c, rc, foldSpectrum, N, idx, H, {}, spectrumPrefolded);
            } else {
                CVec g(c);
                for (int kc = 0; kc < c; ++kc) g[kc] = H(idx(kc));
                T[ka][kb] = complexInvFactor(rc, g);
            }
        }
    }
    // Middle stage: U[ka][nb][nc].
    std::vector<std::vector<CVec>> U(ha + 1, std::vector<CVec>(b, CVec(c)));
    for (int ka = 0; ka <= ha; ++ka) {
        const bool selfA = mod(2 * ka, a) == 0;
        for (int nc = 0; nc < c; ++nc) {
            if (selfA) {
                CVec hv(b / 2 + 1);
                for (int kb = 0; kb <= b / 2; ++kb) hv[kb] = T[ka][kb][nc];
                RVec y = realInvFactor(b, rb, hv);
                for (int nb = 0; nb < b; ++nb) U[ka][nb][nc] = realC(y[nb]);
            } else {
                CVec v(b);
                for (int kb = 0; kb < b; ++kb) v[kb] = T[ka][kb][nc];
                CVec z = complexInvFactor(rb, v);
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
            RVec y = stageRealOut(out, a, ra, hv);
            for (int na = 0; na < a; ++na) x[mod(long(A) * na + long(B) * nb + long(C) * nc, N)] = y[na];
        }
    return x;
}

// A real inverse Rader step of a prime p (a function of the root, Re 0 and the
// spectrum reader) as the real-output factor transform of a Good-Thomas step:
// the half hv[0..(p-1)/2] with root r.
using RealInvPrimeStep = std::function<RVec(int r, Real X0, const SpectrumFn& H)>;
inline RVec realInvPrimeFactor(const RealInvPrimeStep& step, int p, int r, const CVec& hv) {
    SpectrumFn h = [hv, p](int j) { return 2 * j < p ? hv[j] : conj(hv[p - j]); };
    return step(r, hv[0].re, h);
}

}  // namespace zdt::gen
