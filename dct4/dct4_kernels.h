// DCT-IV computation, as templates over the value type: the straight-line
// kernels of lengths 2 to 32, the folded transforms of stage one with their
// recursive split, and stage two.  The transform (dct4_transform.cpp)
// instantiates them for floats and doubles: the templates take the stored
// element type or the working value type (a double, Wide for single
// precision, dct4_blocks.h), and lanes of values where the build has vectors.
#pragma once

#include <array>

#include "dct4_blocks.h"
#include "dct4_setup.h"

namespace zdt::dct4 {

// ---------------------------------------------------------------------------
// Small lengths.

template <class T>
void kernel2(const T* x, T* y) {
    using V = Value<T>;
    const T c = cosK<T>(32), s = sinK<T>(32);
    V x0 = read<V>(x), x1 = read<V>(x + 1);
    V a = c * x0, b = s * x1, d = s * x0, e = c * x1;
    write(y, a + b);
    write(y + 1, d - e);
}

template <class T>
void kernel4(const T* x, T* y) {
    const T t7 = static_cast<T>(kTan7Pi32), s7 = cosK<T>(16);
    const T t5 = static_cast<T>(kTan5Pi32), s5 = cosK<T>(48);
    const T h = cosK<T>(64);
    using V = Value<T>;
    V x0 = read<V>(x), x1 = read<V>(x + 1), x2 = read<V>(x + 2), x3 = read<V>(x + 3);
    // Lifting rotations of (x0, x3) by 7pi/16 and of (x1, x2) by 5pi/16.
    V a1 = x0 - t7 * x3;
    V b = x3 + s7 * a1;
    V a = a1 - t7 * b;
    V c1 = x1 - t5 * x2;
    V d = x2 + s5 * c1;
    V c = c1 - t5 * d;
    V e = b - d, f = a + c;
    V he = h * e, hf = h * f;
    write(y, b + d);
    write(y + 3, a - c);
    write(y + 1, he + hf);
    write(y + 2, he - hf);
}

// The input fold of the group with centre a.
template <class V, int N>
ZDT_DCT4_INLINE void inputFold(const Elem<V>* x, int a, Cx<V>& sum, Cx<V>& diff) {
    constexpr int M = N / 2;
    const Elem<V> h = cosK<Elem<V>>(64);
    V l = read<V>(x + M - 1 - a), r = read<V>(x + M + a), xa = read<V>(x + a), xm = read<V>(x + N - 1 - a);
    V u = h * (l + r);
    V v = h * (r - l);
    sum = {xa + u, v - xm};
    diff = {xa - u, xm + v};
}

template <class E, int N>
void kernel8or16(const E* x, E* y) {
    using T = Value<E>;
    constexpr int L = N / 4;
    constexpr int theta = 64 / N;  // pi/(4N) in units of pi/256
    Cx<T> z[L], w[L];
    ZDT_DCT4_UNROLL
    for (int j = 0; j < L; ++j) {
        Cx<T> s, d;
        inputFold<T, N>(x, j, s, d);
        z[j] = rotateK(s.re, s.im, (2 * j + 1) * theta);
        w[j] = rotateK(d.re, d.im, 3 * (2 * j + 1) * theta);
    }
    Cx<T> lz[L], lw[L];
    conjugatePairSplit<T, L>(z, lz);
    conjugatePairSplit<T, L>(w, lw);
    ZDT_DCT4_UNROLL
    for (int t = 0; t < L; ++t) {
        int k = 4 * reverseBits(t, log2Const(L));
        write(y + k, lz[t].re);
        write(y + N - 1 - k, lz[t].im);
        write(y + k + 1, lw[t].re);
        write(y + N - 2 - k, lw[t].im);
    }
}

// One half of the length-32 kernel: from the four values v_h, the combination
// with the angles a2 (for v_2), a1 (for v_1) and a3 (for v_3).
template <class T>
ZDT_DCT4_INLINE void half32(const Cx<T>* v, int a2, int a1, int a3, Cx<T>* f) {
    Cx<T> t2 = rotateK(v[2].re, v[2].im, a2);
    Cx<T> cp = add(v[0], t2), cm = sub(v[0], t2);
    Cx<T> t1 = rotateK(v[1].re, v[1].im, a1);
    Cx<T> t3 = rotateK(v[3].re, v[3].im, a3);
    Cx<T> ep = add(t1, t3), em = sub(t1, t3);
    f[0] = add(cp, ep);
    f[1] = sub(cp, ep);
    f[2] = {cm.re + em.im, cm.im - em.re};  // cm - i em
    f[3] = {cm.re - em.im, cm.im + em.re};  // cm + i em
}

template <class E>
void kernel32(const E* x, E* y) {
    using T = Value<E>;
    const E h = cosK<E>(64);
    Cx<T> sE[4], dE[4], sO[4], dO[4];
    ZDT_DCT4_UNROLL
    for (int g = 0; g < 4; ++g) {
        inputFold<T, 32>(x, 4 * g, sE[g], dE[g]);
        inputFold<T, 32>(x, 4 * g + 1, sO[g], dO[g]);
    }
    Cx<T> fE[4], gE[4], fO[4], gO[4];
    half32(sE, 32, 16, 48, fE);   // pi/8, pi/16, 3pi/16
    half32(dE, 96, 48, 144, gE);  // 3pi/8, 3pi/16, 9pi/16
    half32(sO, 32, 16, 48, fO);
    half32(dO, 96, 48, 144, gO);
    // The value of each output pair q, and whether it enters conjugated.
    const Cx<T>* valueE[8] = {&fE[0], &gE[0], &gE[2], &fE[2], &fE[3], &gE[3], &gE[1], &fE[1]};
    const Cx<T>* valueO[8] = {&fO[0], &gO[0], &gO[2], &fO[2], &fO[3], &gO[3], &gO[1], &fO[1]};
    constexpr bool conj[8] = {false, false, true, true, false, false, true, true};
    T out[32];
    ZDT_DCT4_UNROLL
    for (int q = 0; q < 8; ++q) {
        int alpha = 2 * (2 * q + 1);  // (2q+1) pi/128
        Cx<T> v = *valueE[q], w = *valueO[q];
        if (conj[q]) {
            v.im = -v.im;
            w.im = -w.im;
        }
        Cx<T> e = rotateK(v.re, v.im, alpha);
        Cx<T> o = rotateK(w.re, w.im, 3 * alpha);
        out[q] = e.re + o.re;
        out[31 - q] = e.im - o.im;
        T delta = e.re - o.re;
        T sigma = e.im + o.im;
        T hd = h * delta, hs = h * sigma;
        out[15 - q] = hd + hs;
        out[16 + q] = hd - hs;
    }
    ZDT_DCT4_UNROLL
    for (int i = 0; i < 32; ++i) write(y + i, out[i]);
}

// ---------------------------------------------------------------------------
// Stage one: straight-line folded transforms of S = 8, 16, 32, 64 points.

// Radices of the levels above the 4-point leaves, bottom first.
constexpr std::array<int, 2> levelsOf(int s) {
    switch (s) {
    case 8: return {2, 0};
    case 16: return {4, 0};
    case 32: return {4, 2};
    default: return {4, 4};
    }
}

// Representative indices after `done` levels: {0, 1} at the leaves, then
// k + t*u for each old representative k and u = 0..R-1.
template <int S>
constexpr std::array<int, S / 2> representatives(int done) {
    std::array<int, S / 2> reps{};
    reps[0] = 0;
    reps[1] = 1;
    int count = 2, t = 4;
    auto levels = levelsOf(S);
    for (int l = 0; l < done; ++l) {
        int R = levels[l];
        std::array<int, S / 2> next{};
        for (int i = 0; i < count; ++i)
            for (int u = 0; u < R; ++u) next[i * R + u] = reps[i] + t * u;
        reps = next;
        count *= R;
        t *= R;
    }
    return reps;
}

template <class T, int S, int Level>
ZDT_DCT4_INLINE void foldedLevel(const Cx<T>* cur, Cx<T>* next) {
    constexpr auto levels = levelsOf(S);
    constexpr int R = levels[Level];
    constexpr int G = Level == 0 ? S / 4 : S / 4 / levels[0];
    constexpr int count = Level == 0 ? 2 : 2 * levels[0];
    constexpr int t = Level == 0 ? 4 : 4 * levels[0];
    constexpr int Gn = G / R;
    constexpr auto reps = representatives<S>(Level);
    ZDT_DCT4_UNROLL
    for (int g = 0; g < Gn; ++g) {
        ZDT_DCT4_UNROLL
        for (int i = 0; i < count; ++i) {
            const int k = reps[i];
            Cx<T> v[4];
            v[0] = cur[g * count + i];
            ZDT_DCT4_UNROLL
            for (int a = 1; a < R; ++a) {
                const Cx<T>& y = cur[(g + Gn * a) * count + i];
                v[a] = rotateK(y.re, y.im, 256 * (2 * k + 1) * a / (R * t));
            }
            Cx<T>* d = next + g * count * R + i * R;
            if constexpr (R == 2) {
                d[0] = add(v[0], v[1]);
                d[1] = sub(v[0], v[1]);
            } else {
                dft4(v, d);
            }
        }
    }
}

// Folded transform c of S points: inputs x[P q + c] and x[mirror - P (S-1-q)],
// outputs Re Z[k], Im Z[k] at out[d 2k], out[d (2k+1)].  With a lane type V,
// lane i computes the transform of offset c + laneStep*i into out + i.
template <class V>
ZDT_DCT4_INLINE V loadMirrored(const Elem<V>* p, int laneStep) {
    if (laneStep == 1) return loadReversed<V>(p);
    return gather<V>(p, -laneStep);
}

template <class V, int S>
void foldedTransform(const Elem<V>* x, int P, int c, int mirror, Elem<V>* out, int d, int laneStep) {
    constexpr int Q = S / 4, M = S / 2;
    const Elem<V> h = cosK<Elem<V>>(64);
    Cx<V> bufA[M], bufB[M];
    ZDT_DCT4_UNROLL
    for (int j = 0; j < Q; ++j) {
        V p0 = gather<V>(x + P * j + c, laneStep);
        V p1 = gather<V>(x + P * (j + Q) + c, laneStep);
        V q0 = loadMirrored<V>(x + mirror - P * (S - 1 - (Q - 1 - j)), laneStep);
        V q1 = loadMirrored<V>(x + mirror - P * (S - 1 - (2 * Q - 1 - j)), laneStep);
        V u = h * (p1 + q0);
        V v = h * (p1 - q0);
        bufA[2 * j] = {p0 + u, v - q1};
        bufA[2 * j + 1] = {p0 - u, v + q1};
    }
    constexpr auto levels = levelsOf(S);
    Cx<V>* cur = bufA;
    Cx<V>* next = bufB;
    foldedLevel<V, S, 0>(cur, next);
    if constexpr (levels[1] != 0) {
        foldedLevel<V, S, 1>(next, cur);
    } else {
        cur = bufB;
    }
    constexpr int done = levels[1] != 0 ? 2 : 1;
    constexpr auto reps = representatives<S>(done);
    ZDT_DCT4_UNROLL
    for (int i = 0; i < M; ++i) {
        int k = reps[i];
        if (k < M) {
            store<V>(out + d * 2 * k, cur[i].re);
            store<V>(out + d * (2 * k + 1), cur[i].im);
        } else {
            int kk = S - 1 - k;
            store<V>(out + d * 2 * kk, cur[i].re);
            store<V>(out + d * (2 * kk + 1), -cur[i].im);
        }
    }
}

template <class V>
bool foldedByKind(int kind, const Elem<V>* x, int P, int c, int mirror, Elem<V>* out, int d, int laneStep) {
    switch (kind) {
    case 3: foldedTransform<V, 8>(x, P, c, mirror, out, d, laneStep); return true;
    case 4: foldedTransform<V, 16>(x, P, c, mirror, out, d, laneStep); return true;
    case 5: foldedTransform<V, 32>(x, P, c, mirror, out, d, laneStep); return true;
    case 6: foldedTransform<V, 64>(x, P, c, mirror, out, d, laneStep); return true;
    default: return false;
    }
}

// The lane type of an element type: independent transforms of one level run
// side by side, W at a time.
template <class T>
struct LaneType {
    using V = Value<T>;
};
#ifdef ZDT_DCT4_LANES
template <>
struct LaneType<float> {
    using V = Wide<Lanes64>;
};
template <>
struct LaneType<double> {
    using V = Lanes64;
};
#endif

// ---------------------------------------------------------------------------
// Recursive split of folded transforms of 128 points and more.

// Lane i to p[i * step].
template <class V>
ZDT_DCT4_INLINE void scatter(Elem<V>* p, int step, V v) {
    if constexpr (LaneOf<V>::W == 1) {
        write<V>(p, v);
    } else if constexpr (IsWide<V>::value) {
        for (int i = 0; i < LaneOf<V>::W; ++i) put(p + i * step, static_cast<float>(v.v[i]));
    } else {
        for (int i = 0; i < LaneOf<V>::W; ++i) put(p + i * step, v[i]);
    }
}

// Stores the values of the indices K + i (lane i) of a transform of s
// points: directly for K < s/2, otherwise their conjugates at s-1-K-i.  The
// lanes of one call lie on one side of s/2.
template <class V>
ZDT_DCT4_INLINE void storeFolded(Elem<V>* out, int d, int s, int K, Cx<V> v) {
    if (K < s / 2) {
        scatter<V>(out + d * 2 * K, 2 * d, v.re);
        scatter<V>(out + d * (2 * K + 1), 2 * d, v.im);
    } else {
        int kk = s - 1 - K;
        scatter<V>(out + d * 2 * kk, -2 * d, v.re);
        scatter<V>(out + d * (2 * kk + 1), -2 * d, -v.im);
    }
}

// A table twiddle: lane i takes the entry rowStep elements after lane i - 1's.
template <class V>
ZDT_DCT4_INLINE Cx<V> twiddle(Cx<V> v, const Elem<V>* entry, int rowStep) {
    return rotate(v.re, v.im, gather<V>(entry, rowStep), gather<V>(entry + 1, rowStep));
}

// The rows k1 .. k1+W-1 of the step side by side, lane i holding row k1 + i.
// Each value is read and twiddled where its DFT first needs it, and each
// output stored as soon as it is formed.
template <class V, int r>
void subTwiddleStepR(uint8_t* base, const RadixStepPlan* p, const Elem<V>* temp, Elem<V>* out, int column) {
    using E = Elem<V>;
    constexpr int W = LaneOf<V>::W;
    const E* table = at<E>(base, p->table);
    const int mp = p->rows, sp = p->innerSize, s = p->transformSize, d = p->outputStride;
    E* o = out + column;
    for (int k1 = 0; k1 < mp; k1 += W) {
        auto y = [&](int j) ZDT_DCT4_LAMBDA {
            return Cx<V>{gather<V>(temp + j + r * 2 * k1, 2 * r), gather<V>(temp + j + r * (2 * k1 + 1), 2 * r)};
        };
        if constexpr (r == 8) {
            const E* rowA = table + 14 * k1;
            dft8Each<V>(
                [&](int a) ZDT_DCT4_LAMBDA { return a == 0 ? y(0) : twiddle(y(a), rowA + 2 * (a - 1), 14); },
                [&](int u, Cx<V> v) ZDT_DCT4_LAMBDA { storeFolded(o, d, s, k1 + sp * u, v); });
        } else if constexpr (r == 16) {
            const E* rowA = table + 6 * k1;
            Cx<V> w[4][4];
            ZDT_DCT4_UNROLL
            for (int g = 0; g < 4; ++g) {
                dft4Each<V>(
                    [&](int a) ZDT_DCT4_LAMBDA {
                        return a == 0 ? y(g) : twiddle(y(g + 4 * a), rowA + 2 * (a - 1), 6);
                    },
                    [&](int u, Cx<V> v) ZDT_DCT4_LAMBDA { w[g][u] = v; });
            }
            const E* blockB = table + 6 * mp;
            ZDT_DCT4_UNROLL
            for (int u = 0; u < 4; ++u) {
                const E* rowB = blockB + 6 * (4 * k1 + u);
                dft4Each<V>(
                    [&](int a) ZDT_DCT4_LAMBDA {
                        return a == 0 ? w[0][u] : twiddle(w[a][u], rowB + 2 * (a - 1), 24);
                    },
                    [&](int q, Cx<V> v) ZDT_DCT4_LAMBDA { storeFolded(o, d, s, k1 + sp * u + 4 * sp * q, v); });
            }
        } else {
            const E* rowA = table + 14 * k1;
            Cx<V> w[4][8];
            ZDT_DCT4_UNROLL
            for (int g = 0; g < 4; ++g) {
                dft8Each<V>(
                    [&](int a) ZDT_DCT4_LAMBDA {
                        return a == 0 ? y(g) : twiddle(y(g + 4 * a), rowA + 2 * (a - 1), 14);
                    },
                    [&](int u, Cx<V> v) ZDT_DCT4_LAMBDA { w[g][u] = v; });
            }
            const E* blockB = table + 14 * mp;
            for (int u = 0; u < 8; ++u) {
                const E* rowB = blockB + 6 * (8 * k1 + u);
                dft4Each<V>(
                    [&](int a) ZDT_DCT4_LAMBDA {
                        return a == 0 ? w[0][u] : twiddle(w[a][u], rowB + 2 * (a - 1), 48);
                    },
                    [&](int q, Cx<V> v) ZDT_DCT4_LAMBDA { storeFolded(o, d, s, k1 + sp * u + 8 * sp * q, v); });
            }
        }
    }
}

// The twiddle-and-radix step; the step kind selects the radix r' = 2^kind.
template <class T>
void subTwiddleStep(uint8_t* base, const RadixStepPlan* p, const T* temp, T* out, int column) {
    using V = typename LaneType<T>::V;
    switch (p->stepKind) {
    case 3: subTwiddleStepR<V, 8>(base, p, temp, out, column); break;
    case 4: subTwiddleStepR<V, 16>(base, p, temp, out, column); break;
    case 5: subTwiddleStepR<V, 32>(base, p, temp, out, column); break;
    default: break;
    }
}

template <class T>
void splitTransform(uint8_t* base, Off subPlan, const T* x, int c, int lastIndex, T* out, int column);

// The r' inner transforms of a split transform whose first input is x[c],
// into the columns of out.
template <class T>
void stageOneInner(uint8_t* base, const InnerStageOnePlan* in, const T* x, T* out, int c, int lastIndex) {
    const int P = in->inputPeriod, step = in->offsetStep, count = in->transformCount, d = in->outputStride;
    const int kind = in->stageOneKind;
    if (kind == 7) {
        for (int j = 0; j < count; ++j)
            splitTransform(base, listGet(base, in->subPlans, 0), x, c + step * j, lastIndex, out, j);
        return;
    }
    using V = typename LaneType<T>::V;
    constexpr int W = LaneOf<V>::W;
    for (int j = 0; j < count; j += W) {
        int cj = c + step * j;
        if (!foldedByKind<V>(kind, x, P, cj, lastIndex - cj, out + j, d, step)) return;
    }
}

template <class T>
void splitTransform(uint8_t* base, Off subPlan, const T* x, int c, int lastIndex, T* out, int column) {
    const SubPlan* sp = at<SubPlan>(base, subPlan);
    if (sp->planned != 1) return;
    const RadixStepPlan* step = at<RadixStepPlan>(base, listGet(base, sp->radixSteps, 0));
    const InnerStageOnePlan* in = at<InnerStageOnePlan>(base, listGet(base, sp->innerStages, 0));
    T* temp = at<T>(base, sp->tempBuffer);
    stageOneInner(base, in, x, temp, c, lastIndex);
    subTwiddleStep(base, step, temp, out, column);
}

template <class T>
void stageOne(uint8_t* base, const StageOnePlan* p, const T* x, T* work) {
    const int kind = p->stageOneKind, last = p->lastIndex, P = p->inputPeriod, r = p->transformCount,
              d = p->outputStride;
    if (kind == 7) {
        for (int c = 0; c < r; ++c) splitTransform(base, listGet(base, p->subPlans, 0), x, c, last, work, c);
        return;
    }
    using V = typename LaneType<T>::V;
    constexpr int W = LaneOf<V>::W;
    for (int c = 0; c < r; c += W)
        if (!foldedByKind<V>(kind, x, P, c, last - c, work + c, d, 1)) return;
}

// ---------------------------------------------------------------------------
// Stage two.

template <int R>
constexpr std::array<int, R> bitReversal() {
    std::array<int, R> rev{};
    for (int t = 0; t < R; ++t) rev[t] = reverseBits(t, log2Const(R));
    return rev;
}

template <int R>
constexpr std::array<int, R> stageTwoColumns() {
    std::array<int, R> sigma{};
    ZDT_DCT4_UNROLL
    for (int j = 0; j < R; ++j) {
        int k = j / 2;
        int p = R == 32 ? 16 * (k % 2) + 4 * ((k / 2) % 4) + k / 8 : k;
        sigma[j] = j % 2 == 0 ? p : R - 1 - p;
    }
    return sigma;
}

// Slot of each column in a stage-two table row (the inverse of the columns).
template <int R>
constexpr std::array<int, R> stageTwoSlots() {
    constexpr auto sigma = stageTwoColumns<R>();
    std::array<int, R> slot{};
    for (int j = 0; j < R; ++j) slot[sigma[j]] = j;
    return slot;
}

// Rows k .. k+W-1 side by side, lane i holding row k + i.  Each twiddled
// value is formed where the split first needs it, and each leaf is stored as
// soon as it is formed.
template <class V, int R>
void stageTwoRows(const Elem<V>* work, const Elem<V>* table, Elem<V>* y, int m, int n) {
    static constexpr auto slot = stageTwoSlots<R>();
    static constexpr auto reversed = bitReversal<R>();
    constexpr int W = LaneOf<V>::W;
    for (int k = 0; k < m; k += W) {
        const Elem<V>* row = table + 2 * R * k;
        auto in = [&](int c) ZDT_DCT4_LAMBDA {
            int j = slot[c];
            V a = gather<V>(work + c + 2 * R * k, 2 * R);
            V b = gather<V>(work + c + R * (2 * k + 1), 2 * R);
            V g = gather<V>(row + 2 * j, 2 * R);
            V h = gather<V>(row + 2 * j + 1, 2 * R);
            return rotate(a, b, g, h);
        };
        auto out = [&](int t, Cx<V> leaf) ZDT_DCT4_LAMBDA {
            int pos = 2 * m * reversed[t] + k;
            store<V>(y + pos, leaf.re);
            storeReversed<V>(y + n - 1 - pos, leaf.im);
        };
        if constexpr (R == 32)
            conjugatePairSplit4Each<V, 32>(in, out);
        else
            conjugatePairSplitEach<V, R>(in, out);
    }
}

template <class T>
void stageTwo(uint8_t* base, const StageTwoPlan* p, const T* work, T* y) {
    const T* table = at<T>(base, p->table);
    const int m = p->rows, n = p->length;
    using V = typename LaneType<T>::V;
    switch (p->stepKind) {
    case 4: stageTwoRows<V, 8>(work, table, y, m, n); break;
    case 5: stageTwoRows<V, 16>(work, table, y, m, n); break;
    case 6: stageTwoRows<V, 32>(work, table, y, m, n); break;
    default: break;
    }
}

}  // namespace zdt::dct4
