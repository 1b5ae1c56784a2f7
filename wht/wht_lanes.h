// Lanes for the Walsh-Hadamard blocks.  Where the target has 128-bit vectors,
// one vector holds the values of L independent blocks (L = 4 floats or 2
// doubles) and every lane performs exactly the scalar operations: the same
// sums and differences on the same operands, each rounded to the element type.
// Without vectors (the x87 build) a lane is one element.
#pragma once

#include <cstddef>
#include <utility>

#include "wht_blocks.h"

namespace zdt::wht {

#define ZDT_WHT_INLINE inline __attribute__((always_inline))

using byte = unsigned char;

#if defined(__SSE2__)

typedef float Float4 __attribute__((vector_size(16)));
typedef int Int4 __attribute__((vector_size(16)));
typedef double Double2 __attribute__((vector_size(16)));
typedef long long Long2 __attribute__((vector_size(16)));

template <class T>
struct Lanes;

template <>
struct Lanes<float> {
    using V = Float4;
    static constexpr int L = 4;
    static ZDT_WHT_INLINE V splat(float s) { return V{s, s, s, s}; }
    // v[0..3] as the rows of a 4 x 4 matrix, transposed in place.
    static ZDT_WHT_INLINE void transpose(V* v) {
        const V t0 = __builtin_shuffle(v[0], v[1], Int4{0, 4, 1, 5});
        const V t1 = __builtin_shuffle(v[0], v[1], Int4{2, 6, 3, 7});
        const V t2 = __builtin_shuffle(v[2], v[3], Int4{0, 4, 1, 5});
        const V t3 = __builtin_shuffle(v[2], v[3], Int4{2, 6, 3, 7});
        v[0] = __builtin_shuffle(t0, t2, Int4{0, 1, 4, 5});
        v[1] = __builtin_shuffle(t0, t2, Int4{2, 3, 6, 7});
        v[2] = __builtin_shuffle(t1, t3, Int4{0, 1, 4, 5});
        v[3] = __builtin_shuffle(t1, t3, Int4{2, 3, 6, 7});
    }
};

template <>
struct Lanes<double> {
    using V = Double2;
    static constexpr int L = 2;
    static ZDT_WHT_INLINE V splat(double s) { return V{s, s}; }
    static ZDT_WHT_INLINE void transpose(V* v) {
        const V a = v[0], b = v[1];
        v[0] = __builtin_shuffle(a, b, Long2{0, 2});
        v[1] = __builtin_shuffle(a, b, Long2{1, 3});
    }
};

#else

template <class T>
struct Lanes {
    using V = T;
    static constexpr int L = 1;
    static ZDT_WHT_INLINE V splat(T s) { return s; }
};

#endif

// f(0), f(1), ..., f(n - 1) written out at compile time.
template <class F, int... I>
ZDT_WHT_INLINE void unrolled(std::integer_sequence<int, I...>, F&& f) {
    (f(std::integral_constant<int, I>{}), ...);
}

// The M-point block on M contiguous elements (spans 1 .. M/2), from in to out,
// optionally scaled.  Disjoint says that in and out do not overlap; otherwise
// every element is read before the first is stored.  With vectors, the M elements are M/L vectors: each group
// of L vectors is transposed so that the spans below L become spans between
// vectors, then transposed back; the spans from L up are spans between vectors.
template <class T, int M, bool Scaled, bool Disjoint>
ZDT_WHT_INLINE void contiguous(const byte* in, byte* out, T s) {
    using Ln = Lanes<T>;
    using V = typename Ln::V;
    constexpr int L = Ln::L;
    constexpr std::ptrdiff_t e = sizeof(T);
    if constexpr (L == 1 || M < L * L) {
        if constexpr (Scaled && Disjoint)
            Block<M>::template runDisjointScaled<T>(in, e, out, e, s);
        else if constexpr (Scaled)
            Block<M>::template runScaled<T>(in, e, out, e, s);
        else if constexpr (Disjoint)
            Block<M>::template runDisjoint<T>(in, e, out, e);
        else
            Block<M>::template run<T>(in, e, out, e);
    } else {
        constexpr int K = M / L;
        constexpr std::ptrdiff_t ve = sizeof(V);
        V v[K];
        unrolled(std::make_integer_sequence<int, K>{}, [&](auto k) { v[k] = load<V>(in + k * ve); });
        unrolled(std::make_integer_sequence<int, K / L>{}, [&](auto g) {
            Ln::transpose(v + g * L);
            Block<L>::template apply<V>(v + g * L);
            Ln::transpose(v + g * L);
        });
        Block<K>::template apply<V>(v);
        if constexpr (Scaled) {
            const V sv = Ln::splat(s);
            unrolled(std::make_integer_sequence<int, K>{}, [&](auto k) { store<V>(out + k * ve, v[k] * sv); });
        } else {
            unrolled(std::make_integer_sequence<int, K>{}, [&](auto k) { store<V>(out + k * ve, v[k]); });
        }
    }
}

// Columns 0 .. count-1 of an array with rows of stride bytes: the R-point block
// on each column, from in to out (which do not overlap), optionally scaled; L
// adjacent columns at once.
template <class T, int R, bool Scaled>
ZDT_WHT_INLINE void columns(const byte* in, byte* out, std::ptrdiff_t stride, int count, T s) {
    using Ln = Lanes<T>;
    using V = typename Ln::V;
    constexpr std::ptrdiff_t ve = sizeof(V);
    if constexpr (Scaled) {
        const V sv = Ln::splat(s);
        for (int c = 0; c < count; c += Ln::L)
            Block<R>::template runDisjointScaled<V>(in + c / Ln::L * ve, stride, out + c / Ln::L * ve, stride, sv);
    } else {
        for (int c = 0; c < count; c += Ln::L)
            Block<R>::template runDisjoint<V>(in + c / Ln::L * ve, stride, out + c / Ln::L * ve, stride);
    }
}

#undef ZDT_WHT_INLINE

}  // namespace zdt::wht
