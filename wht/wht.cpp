// Walsh-Hadamard transform of orders 1 to 13, both precisions.
//
// Every kernel computes the iterative transform with the spans 1, 2, 4, ...,
// N/2 in ascending order, the pair (a, b) becoming (a + b, a - b), and then
// multiplies each output by the scale as its last operation.  Orders 1 to 7
// are one straight-line block.  Orders 8 to 11 run a row pass into the work
// buffer and a column pass into the destination; orders 12 and 13 transform
// the source block by block (rows of 16 into a scratch area, then the block's
// columns into the main area) and finish with a pass over strided columns of
// the main area.  Splitting the stages this way changes no operation, only
// where values rest between stages; in single precision the buffer holds
// floats, so values are rounded there.
#include <cstddef>
#include <cstdint>

#include "wht_lanes.h"
#include "zdtcore.h"
#include "zdtk_impl.h"

namespace zdt::wht {
namespace {

// The two scale constants of one kernel: 1/N and 1/sqrt(N) in the kernel's
// precision.  1/N is exact.  For odd orders the double 1/sqrt(N) is the double
// quotient 1.0/sqrt(N) (one unit in the last place below the nearest double),
// the float one the nearest float.
template <class T, int Order>
struct Scales;

#define ZDT_WHT_SCALES(order, invN, invSqrt64, invSqrt32)                     \
    template <>                                                              \
    struct Scales<double, order> {                                           \
        static constexpr double kInvN = invN;                                \
        static constexpr double kInvSqrtN = invSqrt64;                       \
    };                                                                       \
    template <>                                                              \
    struct Scales<float, order> {                                            \
        static constexpr float kInvN = static_cast<float>(invN);             \
        static constexpr float kInvSqrtN = invSqrt32;                        \
    };

ZDT_WHT_SCALES(1, 0.5, 0.7071067811865475, 0.70710677f)
ZDT_WHT_SCALES(2, 0.25, 0.5, 0.5f)
ZDT_WHT_SCALES(3, 0.125, 0.35355339059327373, 0.35355338f)
ZDT_WHT_SCALES(4, 0.0625, 0.25, 0.25f)
ZDT_WHT_SCALES(5, 0.03125, 0.17677669529663687, 0.17677669f)
ZDT_WHT_SCALES(6, 0.015625, 0.125, 0.125f)
ZDT_WHT_SCALES(7, 0.0078125, 0.08838834764831843, 0.088388346f)
ZDT_WHT_SCALES(8, 0.00390625, 0.0625, 0.0625f)
ZDT_WHT_SCALES(9, 0.001953125, 0.044194173824159216, 0.044194173f)
ZDT_WHT_SCALES(10, 0.0009765625, 0.03125, 0.03125f)
ZDT_WHT_SCALES(11, 0.00048828125, 0.022097086912079608, 0.022097087f)
ZDT_WHT_SCALES(12, 0.000244140625, 0.015625, 0.015625f)
ZDT_WHT_SCALES(13, 0.0001220703125, 0.011048543456039804, 0.011048543f)

#undef ZDT_WHT_SCALES

// Source, destination and flag, in this order; on success *s is the scale.
template <class T, int Order>
inline __attribute__((always_inline)) Status check(const T* source, T* destination, ScaleFlag flag, T* s) {
    if (!source) return StatusNullPointer;
    if (!destination) return StatusNullPointer;
    if (flag == ScaleNone)
        *s = T(1);
    else if (flag == ScaleSymmetric)
        *s = Scales<T, Order>::kInvSqrtN;
    else if (flag == ScaleForward || flag == ScaleInverse)
        *s = Scales<T, Order>::kInvN;
    else
        return StatusBadFlag;
    return StatusOk;
}

// Orders 1 to 7: one straight-line block, no work buffer.
template <class T, int Order>
inline __attribute__((always_inline)) Status direct(const T* source, T* destination, ScaleFlag flag) {
    T s;
    Status st = check<T, Order>(source, destination, flag, &s);
    if (st != StatusOk) return st;
    contiguous<T, (1 << Order), true, false>(reinterpret_cast<const byte*>(source),
                                              reinterpret_cast<byte*>(destination), s);
    return StatusOk;
}

// Elements of the work buffer of orders 8 to 13: N, and N + B for the
// blocked orders 12 (B = 256) and 13 (B = 1024).
constexpr int32_t bufferElements(int order) {
    return order == 12 ? 4096 + 256 : order == 13 ? 8192 + 1024 : (1 << order);
}

// Orders 8 to 11: rows of W elements into the buffer, then R-point columns of
// stride W into the destination.
template <class T, int W, int R>
void rowsThenColumns(const byte* src, byte* dst, byte* buf, T s) {
    constexpr std::ptrdiff_t rowBytes = W * std::ptrdiff_t(sizeof(T));
    for (int r = 0; r < R; ++r) contiguous<T, W, false, true>(src + r * rowBytes, buf + r * rowBytes, s);
    columns<T, R, true>(buf, dst, rowBytes, W, s);
}

// Orders 12 and 13: blocks of B elements, each as B/16 rows of 16 into the
// scratch area (elements N .. N + B - 1 of the buffer) and then 16 columns of
// B/16 points, stride 16, into the block's place in the main area; last, B
// final columns of N/B points, stride B, from the main area into the
// destination.
template <class T, int N, int B>
void blocked(const byte* src, byte* dst, byte* buf, T s) {
    constexpr std::ptrdiff_t e = sizeof(T);
    byte* scratch = buf + N * e;
    for (int b = 0; b < N / B; ++b) {
        const byte* in = src + b * B * e;
        for (int r = 0; r < B / 16; ++r) contiguous<T, 16, false, true>(in + 16 * r * e, scratch + 16 * r * e, s);
        columns<T, B / 16, false>(scratch, buf + b * B * e, 16 * e, 16, s);
    }
    columns<T, N / B, true>(buf, dst, B * e, B, s);
}

template <class T, int Order>
void passes(const byte* src, byte* dst, byte* buf, T s) {
    if constexpr (Order == 8) rowsThenColumns<T, 16, 16>(src, dst, buf, s);
    if constexpr (Order == 9) rowsThenColumns<T, 16, 32>(src, dst, buf, s);
    if constexpr (Order == 10) rowsThenColumns<T, 16, 64>(src, dst, buf, s);
    if constexpr (Order == 11) rowsThenColumns<T, 64, 32>(src, dst, buf, s);
    if constexpr (Order == 12) blocked<T, 4096, 256>(src, dst, buf, s);
    if constexpr (Order == 13) blocked<T, 8192, 1024>(src, dst, buf, s);
}

// Orders 8 to 13: the caller's buffer, or one block from the core library,
// taken after the checks and given back before returning.
template <class T, int Order>
inline __attribute__((always_inline)) Status buffered(const T* source, T* destination, ScaleFlag flag, void* buffer) {
    T s;
    Status st = check<T, Order>(source, destination, flag, &s);
    if (st != StatusOk) return st;
    void* owned = nullptr;
    if (!buffer) {
        owned = zdtMalloc(bufferElements(Order) * int32_t(sizeof(T)));
        if (!owned) return StatusNullPointer;
        buffer = owned;
    }
    passes<T, Order>(reinterpret_cast<const byte*>(source), reinterpret_cast<byte*>(destination),
                     static_cast<byte*>(buffer), s);
    if (owned) zdtFree(owned);
    return StatusOk;
}

template <class T>
Status bufferSize(int32_t order, int32_t* sizeOut) {
    if (static_cast<uint32_t>(order) - 1u > 12u) return StatusBadLength;
    if (!sizeOut) return StatusNullPointer;
    *sizeOut = order < 8 ? 0 : bufferElements(order) * int32_t(sizeof(T));
    return StatusOk;
}

}  // namespace
}  // namespace zdt::wht

using zdt::wht::buffered;
using zdt::wht::direct;

#define ZDT_WHT_DIRECT(order)                                                                          \
    extern "C" Status ZDTK_CALL zdtkWHT_##order##_32f_impl(const float* source, float* destination,    \
                                                           ScaleFlag flag, void*) {                    \
        return direct<float, order>(source, destination, flag);                                        \
    }                                                                                                  \
    extern "C" Status ZDTK_CALL zdtkWHT_##order##_64f_impl(const double* source, double* destination,  \
                                                           ScaleFlag flag, void*) {                    \
        return direct<double, order>(source, destination, flag);                                       \
    }

#define ZDT_WHT_BUFFERED(order)                                                                        \
    extern "C" Status ZDTK_CALL zdtkWHT_##order##_32f_impl(const float* source, float* destination,    \
                                                           ScaleFlag flag, void* buffer) {             \
        return buffered<float, order>(source, destination, flag, buffer);                              \
    }                                                                                                  \
    extern "C" Status ZDTK_CALL zdtkWHT_##order##_64f_impl(const double* source, double* destination,  \
                                                           ScaleFlag flag, void* buffer) {             \
        return buffered<double, order>(source, destination, flag, buffer);                             \
    }

ZDT_WHT_DIRECT(1)
ZDT_WHT_DIRECT(2)
ZDT_WHT_DIRECT(3)
ZDT_WHT_DIRECT(4)
ZDT_WHT_DIRECT(5)
ZDT_WHT_DIRECT(6)
ZDT_WHT_DIRECT(7)
ZDT_WHT_BUFFERED(8)
ZDT_WHT_BUFFERED(9)
ZDT_WHT_BUFFERED(10)
ZDT_WHT_BUFFERED(11)
ZDT_WHT_BUFFERED(12)
ZDT_WHT_BUFFERED(13)

#undef ZDT_WHT_DIRECT
#undef ZDT_WHT_BUFFERED

namespace {

using Kernel32 = Status(ZDTK_CALL*)(const float*, float*, ScaleFlag, void*);
using Kernel64 = Status(ZDTK_CALL*)(const double*, double*, ScaleFlag, void*);

// The kernels by order - 1.
const Kernel32 kKernels32[13] = {
    zdtkWHT_1_32f_impl, zdtkWHT_2_32f_impl,  zdtkWHT_3_32f_impl,  zdtkWHT_4_32f_impl,  zdtkWHT_5_32f_impl,
    zdtkWHT_6_32f_impl, zdtkWHT_7_32f_impl,  zdtkWHT_8_32f_impl,  zdtkWHT_9_32f_impl,  zdtkWHT_10_32f_impl,
    zdtkWHT_11_32f_impl, zdtkWHT_12_32f_impl, zdtkWHT_13_32f_impl};
const Kernel64 kKernels64[13] = {
    zdtkWHT_1_64f_impl, zdtkWHT_2_64f_impl,  zdtkWHT_3_64f_impl,  zdtkWHT_4_64f_impl,  zdtkWHT_5_64f_impl,
    zdtkWHT_6_64f_impl, zdtkWHT_7_64f_impl,  zdtkWHT_8_64f_impl,  zdtkWHT_9_64f_impl,  zdtkWHT_10_64f_impl,
    zdtkWHT_11_64f_impl, zdtkWHT_12_64f_impl, zdtkWHT_13_64f_impl};

}  // namespace

extern "C" Status ZDTK_CALL zdtkWHT_32f_impl(const float* source, float* destination, int32_t order, ScaleFlag flag,
                                             void* buffer) {
    const uint32_t index = static_cast<uint32_t>(order) - 1u;
    if (index > 12u) return StatusBadLength;
    return kKernels32[index](source, destination, flag, buffer);
}

extern "C" Status ZDTK_CALL zdtkWHT_64f_impl(const double* source, double* destination, int32_t order,
                                             ScaleFlag flag, void* buffer) {
    const uint32_t index = static_cast<uint32_t>(order) - 1u;
    if (index > 12u) return StatusBadLength;
    return kKernels64[index](source, destination, flag, buffer);
}

extern "C" Status ZDTK_CALL zdtkWHTGetBufferSize_32f_impl(int32_t order, int32_t* sizeOut) {
    return zdt::wht::bufferSize<float>(order, sizeOut);
}

extern "C" Status ZDTK_CALL zdtkWHTGetBufferSize_64f_impl(int32_t order, int32_t* sizeOut) {
    return zdt::wht::bufferSize<double>(order, sizeOut);
}
