// DCT-IV arithmetic blocks shared by the small kernels and the two stages:
// complex working values, rotations by stored constants, the small DFTs of
// the radix levels, and the conjugate-pair split.
//
// Constants are cos(k*pi/256) and sin(k*pi/256) in the transform's precision
// (the nearest double, or that double rounded to float).  A negative stored
// constant stands for the subtraction that the positive one would need; the
// two give the same bits, since negation is exact and rounding symmetric.
//
// The blocks also serve lane types: a vector of W independent values, each
// lane computing exactly what the scalar form computes.  The 64-bit build
// uses 16-byte vectors (SSE2); the 32-bit x87 build has none.
//
// Precision.  Every intermediate value is a double, in both transforms.  The
// single-precision transform keeps floats only where it stores data (its
// source, tables, work and temporary buffers, destination) and multiplies by
// float constants; its working values are Wide<D>: a double, or lanes of
// doubles, whose storage element is a float.  A value is rounded to float
// exactly once, when it is stored, and nowhere else.  So the arithmetic is
// that of doubles wherever the compiler keeps a value: the x87 registers at
// 53-bit precision control give the bits of the SSE2 build, and no store of
// an intermediate is needed (only a value beyond the exponent range of a
// double could differ).
#pragma once

#include <cstring>

#include "dct4_constants.h"

// ZDT_DCT4_LAMBDA marks the accessors and sinks that the blocks below take:
// without it GCC leaves some of them out of line in the long rows, and the
// single-precision values then travel through memory as integer copies.
#if defined(__GNUC__)
#define ZDT_DCT4_INLINE inline __attribute__((always_inline))
#define ZDT_DCT4_LAMBDA __attribute__((always_inline))
#else
#define ZDT_DCT4_INLINE inline
#define ZDT_DCT4_LAMBDA
#endif

// Loops of a fixed small trip count, written out by the compiler.
#if defined(__GNUC__) && !defined(__clang__)
#define ZDT_DCT4_UNROLL _Pragma("GCC unroll 64")
#define ZDT_DCT4_UNROLL4 _Pragma("GCC unroll 4")
#else
#define ZDT_DCT4_UNROLL
#define ZDT_DCT4_UNROLL4
#endif

namespace zdt::dct4 {

#if defined(__x86_64__) && defined(__SSE2__) && !defined(ZDT_DCT4_NO_LANES)
#define ZDT_DCT4_LANES 1
typedef double Lanes64 __attribute__((vector_size(16)));
typedef float Floats2 __attribute__((vector_size(8)));
#endif

// A working value of the single-precision transform (see above).
template <class D>
struct Wide {
    D v;
};
template <class D>
ZDT_DCT4_INLINE Wide<D> operator+(Wide<D> a, Wide<D> b) {
    return {a.v + b.v};
}
template <class D>
ZDT_DCT4_INLINE Wide<D> operator-(Wide<D> a, Wide<D> b) {
    return {a.v - b.v};
}
template <class D>
ZDT_DCT4_INLINE Wide<D> operator*(Wide<D> a, Wide<D> b) {
    return {a.v * b.v};
}
template <class D>
ZDT_DCT4_INLINE Wide<D> operator-(Wide<D> a) {
    return {-a.v};
}
// The product by a float constant, widened exactly.
template <class D>
ZDT_DCT4_INLINE Wide<D> operator*(float c, Wide<D> a) {
    return {static_cast<double>(c) * a.v};
}

template <class V>
struct IsWide {
    static constexpr bool value = false;
};
template <class D>
struct IsWide<Wide<D>> {
    static constexpr bool value = true;
};

// Storage element type and width of a value type.
template <class V>
struct LaneOf {
    using E = V;
    static constexpr int W = 1;
};
#ifdef ZDT_DCT4_LANES
template <>
struct LaneOf<Lanes64> {
    using E = double;
    static constexpr int W = 2;
};
#endif
template <class D>
struct LaneOf<Wide<D>> {
    using E = float;
    static constexpr int W = LaneOf<D>::W;
};
template <class V>
using Elem = typename LaneOf<V>::E;

// The scalar working value of a storage element type: the type itself, but
// Wide<double> for floats.
template <class T>
struct ValueOf {
    using V = T;
};
template <>
struct ValueOf<float> {
    using V = Wide<double>;
};
template <class T>
using Value = typename ValueOf<T>::V;

// Loads and stores of single elements at any address.
template <class T>
ZDT_DCT4_INLINE T load(const T* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class T>
ZDT_DCT4_INLINE void put(T* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

// The float nearest to v, stored at p.  On the x87 the value goes from the
// register straight to memory (one fstps rounds it), so nothing the compiler
// keeps afterwards can carry more than the float.
ZDT_DCT4_INLINE void putRounded(float* p, double v) {
#if defined(__i386__) && !defined(__SSE_MATH__) && defined(__GNUC__)
    __asm__("fstps %0" : "=m"(*p) : "t"(v) : "st");
#else
    put(p, static_cast<float>(v));
#endif
}

// The working value of one stored element, and the store of a scalar value.
template <class V>
ZDT_DCT4_INLINE V read(const Elem<V>* p) {
    if constexpr (IsWide<V>::value)
        return {static_cast<double>(load(p))};
    else
        return load(p);
}
template <class V>
ZDT_DCT4_INLINE void write(Elem<V>* p, V v) {
    if constexpr (IsWide<V>::value)
        putRounded(p, v.v);
    else
        put(p, v);
}

#ifdef ZDT_DCT4_LANES
// Two contiguous floats as two double lanes, and back (each lane rounded).
ZDT_DCT4_INLINE Lanes64 widenPair(const float* p) {
    Floats2 f;
    std::memcpy(&f, p, sizeof f);
    return __builtin_convertvector(f, Lanes64);
}
ZDT_DCT4_INLINE void putPair(float* p, Lanes64 v) {
    Floats2 f = __builtin_convertvector(v, Floats2);
    std::memcpy(p, &f, sizeof f);
}
ZDT_DCT4_INLINE Lanes64 swapLanes(Lanes64 v) {
    typedef long long I2 __attribute__((vector_size(16)));
    return __builtin_shuffle(v, I2{1, 0});
}
#endif

// Lane i from p[i * step].
template <class V>
ZDT_DCT4_INLINE V gather(const Elem<V>* p, int step) {
    if constexpr (LaneOf<V>::W == 1) {
        return read<V>(p);
#ifdef ZDT_DCT4_LANES
    } else if constexpr (IsWide<V>::value) {
        V v;
        if (step == 1) {
            v.v = widenPair(p);
        } else {
            for (int i = 0; i < LaneOf<V>::W; ++i) v.v[i] = static_cast<double>(load(p + i * step));
        }
        return v;
#endif
    } else {
        V v;
        if (step == 1) {
            std::memcpy(&v, p, sizeof v);
        } else {
            for (int i = 0; i < LaneOf<V>::W; ++i) v[i] = load(p + i * step);
        }
        return v;
    }
}

// Lane i from p[-i] (W contiguous elements ending at p, in reverse order).
template <class V>
ZDT_DCT4_INLINE V loadReversed(const Elem<V>* p) {
    if constexpr (LaneOf<V>::W == 1) {
        return read<V>(p);
#ifdef ZDT_DCT4_LANES
    } else if constexpr (IsWide<V>::value) {
        static_assert(LaneOf<V>::W == 2, "two double lanes");
        return {swapLanes(widenPair(p - 1))};
    } else {
        static_assert(LaneOf<V>::W == 2, "two double lanes");
        V v;
        std::memcpy(&v, p - 1, sizeof v);
        return swapLanes(v);
#endif
    }
}

// Lane i to p[i].
template <class V>
ZDT_DCT4_INLINE void store(Elem<V>* p, V v) {
    if constexpr (LaneOf<V>::W == 1) {
        write<V>(p, v);
#ifdef ZDT_DCT4_LANES
    } else if constexpr (IsWide<V>::value) {
        putPair(p, v.v);
#endif
    } else {
        std::memcpy(p, &v, sizeof v);
    }
}

// Lane i to p[-i].
template <class V>
ZDT_DCT4_INLINE void storeReversed(Elem<V>* p, V v) {
    if constexpr (LaneOf<V>::W == 1) {
        write<V>(p, v);
#ifdef ZDT_DCT4_LANES
    } else if constexpr (IsWide<V>::value) {
        putPair(p - 1, swapLanes(v.v));
    } else {
        V r = swapLanes(v);
        std::memcpy(p - 1, &r, sizeof r);
#endif
    }
}

template <class T>
struct Cx {
    T re, im;
};

template <class T>
constexpr T cosK(int k) {
    return static_cast<T>(cosPi256(k));
}
template <class T>
constexpr T sinK(int k) {
    return static_cast<T>(sinPi256(k));
}

// e^(i*phi) * (a + ib) with the stored cosine c and sine s of phi: products
// first, then one subtraction and one addition.
template <class T, class C>
ZDT_DCT4_INLINE Cx<T> rotate(T a, T b, C c, C s) {
    T ca = c * a;
    T sb = s * b;
    T sa = s * a;
    T cb = c * b;
    return {ca - sb, sa + cb};
}

// Rotation by k*pi/256.
template <class T>
ZDT_DCT4_INLINE Cx<T> rotateK(T a, T b, int k) {
    return rotate(a, b, cosK<Elem<T>>(k), sinK<Elem<T>>(k));
}

// Rotation by pi/4: sqrt(1/2)*a and sqrt(1/2)*b first.
template <class T>
ZDT_DCT4_INLINE Cx<T> rotateQuarter(T a, T b) {
    const Elem<T> h = cosK<Elem<T>>(64);
    T ha = h * a;
    T hb = h * b;
    return {ha - hb, ha + hb};
}

template <class T>
ZDT_DCT4_INLINE Cx<T> add(Cx<T> a, Cx<T> b) {
    return {a.re + b.re, a.im + b.im};
}
template <class T>
ZDT_DCT4_INLINE Cx<T> sub(Cx<T> a, Cx<T> b) {
    return {a.re - b.re, a.im - b.im};
}

// D[u] = sum_a e^(2 pi i u a / 4) V_a: V0 +- V2 and V1 +- V3 first.  V_a
// comes from in(a) and D[u] goes to emit(u, value) (see the conjugate-pair
// split below for why).
template <class T, class In, class Emit>
ZDT_DCT4_INLINE void dft4Each(In&& in, Emit&& emit) {
    const Cx<T> v0 = in(0), v2 = in(2);
    Cx<T> s02 = add(v0, v2);
    Cx<T> d02 = sub(v0, v2);
    const Cx<T> v1 = in(1), v3 = in(3);
    Cx<T> s13 = add(v1, v3);
    Cx<T> d13 = sub(v1, v3);
    emit(0, add(s02, s13));
    emit(2, sub(s02, s13));
    emit(1, Cx<T>{d02.re - d13.im, d02.im + d13.re});
    emit(3, Cx<T>{d02.re + d13.im, d02.im - d13.re});
}

template <class T>
ZDT_DCT4_INLINE void dft4(const Cx<T>* v, Cx<T>* d) {
    dft4Each<T>([&](int a) ZDT_DCT4_LAMBDA { return v[a]; }, [&](int u, Cx<T> x) ZDT_DCT4_LAMBDA { d[u] = x; });
}

// Radix-8 DFT in radix-2 form: sums and differences of V_a and V_(a+4), then
// the 4-point DFTs of the sums and of the rotated differences.  V_a from
// in(a), D[u] to emit(u, value).
template <class T, class In, class Emit>
ZDT_DCT4_INLINE void dft8Each(In&& in, Emit&& emit) {
    const Elem<T> h = cosK<Elem<T>>(64);
    Cx<T> a[4], bt[4];
    ZDT_DCT4_UNROLL
    for (int i = 0; i < 4; ++i) {
        const Cx<T> lo = in(i), hi = in(i + 4);
        a[i] = add(lo, hi);
        Cx<T> b = sub(lo, hi);
        if (i == 0) {
            bt[0] = b;
        } else if (i == 1) {
            T x = b.re - b.im;
            T y = b.re + b.im;
            bt[1] = {h * x, h * y};  // e^(i pi/4) b1
        } else if (i == 2) {
            bt[2] = {-b.im, b.re};  // i b2
        } else {
            T x = b.re + b.im;
            T y = b.re - b.im;
            bt[3] = {-(h * x), h * y};  // e^(3 i pi/4) b3
        }
    }
    dft4Each<T>([&](int i) ZDT_DCT4_LAMBDA { return a[i]; },
                [&](int u, Cx<T> v) ZDT_DCT4_LAMBDA { emit(2 * u, v); });
    dft4Each<T>([&](int i) ZDT_DCT4_LAMBDA { return bt[i]; },
                [&](int u, Cx<T> v) ZDT_DCT4_LAMBDA { emit(2 * u + 1, v); });
}

template <class T>
ZDT_DCT4_INLINE void dft8(const Cx<T>* v, Cx<T>* d) {
    dft8Each<T>([&](int a) ZDT_DCT4_LAMBDA { return v[a]; }, [&](int u, Cx<T> x) ZDT_DCT4_LAMBDA { d[u] = x; });
}

// Index t with its `bits` low bits reversed.
constexpr int reverseBits(int t, int bits) {
    int r = 0;
    ZDT_DCT4_UNROLL
    for (int i = 0; i < bits; ++i) r |= ((t >> i) & 1) << (bits - 1 - i);
    return r;
}

constexpr int log2Const(int n) { return n <= 1 ? 0 : 1 + log2Const(n / 2); }

// Conjugate-pair split of L values into L leaves: a_p = z_p + conj(z_(L-1-p)),
// b_p the rotation by pi(2p+1)/(2L) of z_p - conj(z_(L-1-p)); then the split
// of the a's, then of the b's.  The values come from in(p) and leaf t goes to
// emit(t, value) as soon as it is formed, so that a caller can form each value
// where it is first needed and store each leaf at once: one branch is finished
// before the next begins, and few values are live at a time (on the x87, with
// its eight registers, that is most of the cost).
template <class T, int L, class In, class Emit>
ZDT_DCT4_INLINE void conjugatePairSplitEach(In&& in, Emit&& emit) {
    if constexpr (L == 1) {
        emit(0, in(0));
    } else {
        Cx<T> a[L / 2], b[L / 2];
        ZDT_DCT4_UNROLL
        for (int p = 0; p < L / 2; ++p) {
            const Cx<T> lo = in(p);
            const Cx<T> hi = in(L - 1 - p);
            a[p] = {lo.re + hi.re, lo.im - hi.im};
            T dr = lo.re - hi.re;
            T di = lo.im + hi.im;
            if constexpr (L == 2)
                b[p] = rotateQuarter(dr, di);
            else
                b[p] = rotateK(dr, di, 128 * (2 * p + 1) / L);
        }
        conjugatePairSplitEach<T, L / 2>([&](int i) ZDT_DCT4_LAMBDA { return a[i]; }, emit);
        conjugatePairSplitEach<T, L / 2>([&](int i) ZDT_DCT4_LAMBDA { return b[i]; },
                                         [&](int t, Cx<T> v) ZDT_DCT4_LAMBDA { emit(t + L / 2, v); });
    }
}

template <class T, int L>
ZDT_DCT4_INLINE void conjugatePairSplit(const Cx<T>* z, Cx<T>* leaf) {
    conjugatePairSplitEach<T, L>([&](int i) ZDT_DCT4_LAMBDA { return z[i]; },
                                  [&](int t, Cx<T> v) ZDT_DCT4_LAMBDA { leaf[t] = v; });
}

// The same leaves with two levels formed at once and their rotations merged
// (L = 32 and its branches of 8); values from in(p), leaves to emit(t, value)
// as above, each branch of L/4 leaves finished before the next.
template <class T, int L, class In, class Emit>
ZDT_DCT4_INLINE void conjugatePairSplit4Each(In&& in, Emit&& emit) {
    constexpr int Q = L / 4;
    Cx<T> aa[Q], ab[Q], ba[Q], bb[Q];
    ZDT_DCT4_UNROLL
    for (int p = 0; p < Q; ++p) {
        int q = L / 2 - 1 - p;
        const Cx<T> zp = in(p), zP = in(L - 1 - p);
        Cx<T> sp = {zp.re + zP.re, zp.im - zP.im};
        Cx<T> dp = {zp.re - zP.re, zp.im + zP.im};
        const Cx<T> zq = in(q), zQ = in(L - 1 - q);
        Cx<T> sq = {zq.re + zQ.re, zq.im - zQ.im};
        Cx<T> dq = {zq.re - zQ.re, zq.im + zQ.im};
        aa[p] = {sp.re + sq.re, sp.im - sq.im};
        ab[p] = rotateK(sp.re - sq.re, sp.im + sq.im, 256 * (2 * p + 1) / L);
        int phi = 128 * (2 * p + 1) / L;
        ba[p] = rotateK(dp.re - dq.im, dp.im - dq.re, phi);
        bb[p] = rotateK(dp.re + dq.im, dp.im + dq.re, 3 * phi);
    }
    auto branch = [&](const Cx<T>* z, int first) ZDT_DCT4_LAMBDA {
        auto from = [&](int i) ZDT_DCT4_LAMBDA { return z[i]; };
        auto to = [&](int t, Cx<T> v) ZDT_DCT4_LAMBDA { emit(first + t, v); };
        if constexpr (Q == 8) {
            conjugatePairSplit4Each<T, 8>(from, to);
        } else {
            static_assert(Q == 2, "branches of 8 or 2 values");
            conjugatePairSplitEach<T, 2>(from, to);
        }
    };
    branch(aa, 0);
    branch(ab, Q);
    branch(ba, 2 * Q);
    branch(bb, 3 * Q);
}

template <class T, int L>
ZDT_DCT4_INLINE void conjugatePairSplit4(const Cx<T>* z, Cx<T>* leaf) {
    conjugatePairSplit4Each<T, L>([&](int i) ZDT_DCT4_LAMBDA { return z[i]; },
                                   [&](int t, Cx<T> v) ZDT_DCT4_LAMBDA { leaf[t] = v; });
}

}  // namespace zdt::dct4
