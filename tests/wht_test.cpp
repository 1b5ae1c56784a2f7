// Walsh-Hadamard transform: every order, flag and precision through the
// exported names, against the long-double direct transform and against a
// model of the ascending-span butterfly tree that fixes every bit; the exact
// values the transform's description gives; the contract on every error.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "harness.h"
#include "zdtk.h"

namespace {

using namespace zdt::test;

// ---------------------------------------------------------------------------
// The exported functions of one precision.
template <class T>
struct Api;

// The primary template is declared without a body, so a check instantiated with a type other than
// float or double does not compile. Both specialisations offer the same names, which lets each
// check be written once as a template over T.
template <>
struct Api<float> {
    using Kernel = Status(ZDTK_CALL*)(const float*, float*, ScaleFlag, void*);
    // Order 1 sits at index 0. The order is not range-checked here, so callers must pass 1 to 13;
    // the tests of bad orders go through entry and bufferSize instead.
    static Kernel kernel(int order) {
        static const Kernel k[13] = {zdtkWHT_1_32f, zdtkWHT_2_32f,  zdtkWHT_3_32f,  zdtkWHT_4_32f, zdtkWHT_5_32f,
                                     zdtkWHT_6_32f, zdtkWHT_7_32f,  zdtkWHT_8_32f,  zdtkWHT_9_32f, zdtkWHT_10_32f,
                                     zdtkWHT_11_32f, zdtkWHT_12_32f, zdtkWHT_13_32f};
        return k[order - 1];
    }
    // The kernels carry their order in the name and take none, while this function takes it as an
    // argument between the destination and the flag. The tests expect both routes to give the same
    // bits and the same statuses.
    static Status entry(const float* s, float* d, int32_t order, ScaleFlag f, void* b) {
        return zdtkWHT_32f(s, d, order, f, b);
    }
    static Status bufferSize(int32_t order, int32_t* out) { return zdtkWHTGetBufferSize_32f(order, out); }
    static constexpr const char* name = "32f";
};

// Same members as the float specialisation, with double arrays and the 64f names. The buffer size
// is still a byte count in an int32_t, not a count of elements.
template <>
struct Api<double> {
    using Kernel = Status(ZDTK_CALL*)(const double*, double*, ScaleFlag, void*);
    static Kernel kernel(int order) {
        static const Kernel k[13] = {zdtkWHT_1_64f, zdtkWHT_2_64f,  zdtkWHT_3_64f,  zdtkWHT_4_64f, zdtkWHT_5_64f,
                                     zdtkWHT_6_64f, zdtkWHT_7_64f,  zdtkWHT_8_64f,  zdtkWHT_9_64f, zdtkWHT_10_64f,
                                     zdtkWHT_11_64f, zdtkWHT_12_64f, zdtkWHT_13_64f};
        return k[order - 1];
    }
    static Status entry(const double* s, double* d, int32_t order, ScaleFlag f, void* b) {
        return zdtkWHT_64f(s, d, order, f, b);
    }
    static Status bufferSize(int32_t order, int32_t* out) { return zdtkWHTGetBufferSize_64f(order, out); }
    static constexpr const char* name = "64f";
};

// Work-buffer bytes per order, single precision (double precision is twice).
constexpr int32_t kBufferBytes32[14] = {0, 0, 0, 0, 0, 0, 0, 0, 1024, 2048, 4096, 8192, 17408, 36864};

// The 1/sqrt(N) constants as listed for the odd orders (even orders are exact powers of two).
constexpr double kInvSqrt64[14] = {0, 0.7071067811865475, 0, 0.35355339059327373, 0, 0.17677669529663687, 0,
                                   0.08838834764831843, 0, 0.044194173824159216, 0, 0.022097086912079608, 0,
                                   0.011048543456039804};
// Indexed by order. The zeros at even orders are placeholders that scaleConstant does not read,
// because it computes those scales as powers of two before it reaches the tables.
constexpr float kInvSqrt32[14] = {0, 0.70710677f, 0, 0.35355338f, 0, 0.17677669f, 0, 0.088388346f, 0,
                                  0.044194173f, 0, 0.022097087f, 0, 0.011048543f};

// Gives the factor the kernels are expected to multiply by, in their own precision. ScaleNone
// gives 1, ScaleForward and ScaleInverse both give 2^-order, and what remains is 1/sqrt(N).
template <class T>
T scaleConstant(int order, int flag) {
    if (flag == ScaleNone) return T(1);
    if (flag == ScaleForward || flag == ScaleInverse) return static_cast<T>(std::ldexp(1.0, -order));
    // Halving an even order is exact, so 1/sqrt(N) is an exact power of two: order 4 gives 2^-2 =
    // 0.25, which is 1/sqrt(16).
    if (order % 2 == 0) return static_cast<T>(std::ldexp(1.0, -order / 2));
    return std::is_same<T, float>::value ? static_cast<T>(kInvSqrt32[order]) : static_cast<T>(kInvSqrt64[order]);
}

// ---------------------------------------------------------------------------
// Model of the butterfly tree: the spans first .. last (powers of two) in
// ascending order on the values in T, the pair (a, b) becoming (a + b, a - b).
// This library keeps single-precision working values as floats, so the float
// model rounds where the kernels do.
template <class T>
void modelSpans(std::vector<T>& a, size_t first, size_t last) {
    // h is the distance between the two elements of a pair, and last is included. Spans 1 to 2 on
    // (1, 2, 3, 4) give (3, -1, 7, -1) and then (10, -2, -4, 0). The vector's length must be a
    // multiple of 2 * last, or a[j + h] runs past the end.
    for (size_t h = first; h <= last; h *= 2)
        for (size_t i = 0; i < a.size(); i += 2 * h)
            for (size_t j = i; j < i + h; ++j) {
                // Both values are read before either is stored, because the first store overwrites
                // a[j], which the difference still needs.
                T u = a[j], v = a[j + h];
                a[j] = u + v;
                a[j + h] = u - v;
            }
}

// What the buffer of orders 8 to 13 holds on return: for 8 to 11 the values
// after the first log2(W) stages; for 12 and 13 the block-phase results (spans
// up to B/2) followed by the row-step results of the last block.
template <class T>
std::vector<T> modelBuffer(const std::vector<T>& x, int order) {
    // The result must have as many elements as the size query reports in bytes, which
    // checkAllOrders asserts. In floats, order 11 holds 2048 * 4 = 8192 bytes, and order 12 holds
    // (4096 + 256) * 4 = 17408.
    std::vector<T> a = x;
    if (order <= 11) {
        // Spans 1 to 8 are four stages, for orders 8 to 10; spans 1 to 32 are six, for order 11.
        // Stopping at another span would change the expected buffer contents but not the
        // transform's output.
        modelSpans(a, 1, order == 11 ? 32 : 8);
        return a;
    }
    // b is the block length. Spans up to b / 2 pair elements only within a block, so one call over
    // the whole vector models all blocks: eight stages for order 12, ten for order 13.
    const size_t n = x.size(), b = order == 12 ? 256 : 1024;
    modelSpans(a, 1, b / 2);
    // The last block is taken from the input x and not from a, which has already been through the
    // block phase. Its four stages start afresh, as the row step works on untransformed data.
    std::vector<T> last(x.end() - static_cast<std::ptrdiff_t>(b), x.end());
    modelSpans(last, 1, 8);
    // The scratch results follow the N block-phase values, the same layout the memcmp in
    // checkAllOrders expects of the buffer.
    a.insert(a.end(), last.begin(), last.end());
    (void)n;
    return a;
}

// Runs all log2(N) stages and scales once at the end. Scaling earlier, or between stages, could
// round differently, and the comparison with the kernels is bit for bit.
template <class T>
std::vector<T> modelOutput(const std::vector<T>& x, T s) {
    std::vector<T> a = x;
    modelSpans(a, 1, a.size() / 2);
    for (T& v : a) v = v * s;
    return a;
}

// The conversion to T happens here, so callers that build a long-double reference do it from
// values already rounded to T, and the rounding of the input does not count as an error of the
// transform.
template <class T>
std::vector<T> inputOf(size_t n, unsigned seed) {
    auto d = randomReals(n, seed);
    return std::vector<T>(d.begin(), d.end());
}

// Copies the object representation, so a comparison of two results tells +0.0 from -0.0 and treats
// identical NaNs as equal, which comparing the numbers would not. outputHash also feeds on these
// bytes.
template <class T>
std::vector<unsigned char> bytesOf(const T* p, size_t count) {
    std::vector<unsigned char> v(count * sizeof(T));
    std::memcpy(v.data(), p, v.size());
    return v;
}

// ---------------------------------------------------------------------------
// Every order and flag: the long-double transform within a rigorous bound,
// the butterfly tree bit for bit, the buffer's contents, guard bytes, flags 1
// and 2 equal, the order entry equal to the kernel, an internal buffer equal
// to the caller's, a NaN-filled buffer changing nothing, in place, overlapping
// and misaligned arrays.
template <class T>
void checkAllOrders() {
    // The unit roundoff, the largest relative error of one correctly rounded operation: 2^-24 for
    // float and 2^-53 for double.
    const long double u = std::numeric_limits<T>::epsilon() / 2;
    for (int order = 1; order <= 13; ++order) {
        SCOPED_TRACE(testing::Message() << Api<T>::name << " order " << order);
        const size_t n = size_t(1) << order;
        const auto kernel = Api<T>::kernel(order);
        const std::vector<T> x = inputOf<T>(n, 1000u + unsigned(order));
        const std::vector<long double> ref = referenceWHT(std::vector<long double>(x.begin(), x.end()));
        long double absSum = 0;
        // Each output is a sum of all inputs with signs, so the sum of magnitudes limits every
        // intermediate value. The error bound uses it because cancellation can leave an output
        // near zero while its rounding error stays on the scale of the inputs.
        for (T v : x) absSum += std::fabs(static_cast<long double>(v));

        // The -1 makes a query that returns StatusOk without storing a size fail the next
        // comparison, even for orders 1 to 7, where the right answer is 0.
        int32_t bytes = -1;
        ASSERT_EQ(Api<T>::bufferSize(order, &bytes), StatusOk);
        ASSERT_EQ(bytes, kBufferBytes32[order] * int32_t(sizeof(T) / sizeof(float)));

        // Keeps the ScaleForward output for the comparison under ScaleInverse, so kFlags must list
        // ScaleForward before ScaleInverse.
        std::vector<T> flag1;
        for (int flag : kFlags) {
            SCOPED_TRACE(testing::Message() << "flag " << flag);
            const T s = scaleConstant<T>(order, flag);
            const size_t misalign = size_t(flag) % 4;  // 1, 2, 0, 0 bytes
            // Source and destination get different offsets: 1 and 2 for flag 1, 2 and 1 for flag
            // 2, 0 and 3 for flags 4 and 8. The kernels therefore cannot rely on alignment, nor on
            // the two arrays sharing one.
            Guarded<T> src(n, misalign), dst(n, 3 - misalign);
            src.set(x);

            // Caller buffer of exactly the query's size, filled with NaNs; any
            // pointer at all for orders 1 to 7.
            Guarded<unsigned char> buf{static_cast<size_t>(bytes), 1 + misalign};
            const double nan = std::numeric_limits<double>::quiet_NaN();
            // The bytes go in through memcpy because the buffer may start at an odd address. The
            // nonzero sizes are multiples of 8, so the loop leaves no tail; a size of 0 skips it.
            for (int32_t i = 0; i + 8 <= bytes; i += 8) std::memcpy(buf.data() + i, &nan, 8);
            // For orders 1 to 7 the address 1 stands in for a buffer. Reading or writing through
            // it would normally crash the test, which shows that these kernels leave the argument
            // alone.
            void* buffer = order <= 7 ? reinterpret_cast<void*>(uintptr_t(1)) : static_cast<void*>(buf.data());

            ASSERT_EQ(kernel(src.data(), dst.data(), flag, buffer), StatusOk);
            // This copy is the reference for the later calls in this iteration, which must
            // reproduce it bit for bit with other buffers, through the order entry, in place and
            // with overlap.
            const std::vector<T> y = dst.get();
            EXPECT_TRUE(dst.guardsIntact());
            EXPECT_TRUE(buf.guardsIntact());
            EXPECT_TRUE(bitsEqual(src.get(), x));

            // Against the direct transform: depth-order tree, scale and store roundings.
            const long double sRef = scaleOf(ScaleTable::Symmetric12, flag, static_cast<long double>(n));
            // Each stage can add about one u relative to the sum of magnitudes, hence the factor
            // order; the 4 leaves room for the remaining roundings. For float at order 13 the
            // limit is 17 * 2^-24, about 1.0e-6, times sRef * absSum.
            const long double bound = (order + 4) * u * sRef * absSum;
            long double worst = 0;
            for (size_t k = 0; k < n; ++k)
                worst = std::max(worst, std::fabs(static_cast<long double>(y[k]) - sRef * ref[k]));
            EXPECT_LE(worst, bound);

            // The butterfly tree and the buffer's contents, bit for bit.
            EXPECT_TRUE(bitsEqual(y, modelOutput(x, s)));
            // Lower orders report a size of 0 and were given no real buffer, so there is nothing
            // to compare.
            if (order >= 8) {
                const std::vector<T> held = modelBuffer(x, order);
                // Must hold before the memcmp below, which reads this many bytes from both sides.
                // ASSERT leaves the function on a mismatch, where EXPECT would go on and read out
                // of range.
                ASSERT_EQ(held.size() * sizeof(T), size_t(bytes));
                EXPECT_EQ(std::memcmp(buf.data(), held.data(), size_t(bytes)), 0);
            }

            // A zero-filled buffer, an internal one, the order entry, in place.
            Guarded<unsigned char> zeroBuf{static_cast<size_t>(bytes)};
            std::memset(zeroBuf.data(), 0, size_t(bytes));
            Guarded<T> other(n, 2);
            ASSERT_EQ(kernel(x.data(), other.data(), flag, zeroBuf.data()), StatusOk);
            EXPECT_TRUE(bitsEqual(other.get(), y));
            // Without this reset, a call that returned StatusOk but wrote nothing would pass on
            // the result left by the call before it.
            other.fillPattern();
            ASSERT_EQ(kernel(x.data(), other.data(), flag, nullptr), StatusOk);
            EXPECT_TRUE(bitsEqual(other.get(), y));
            other.fillPattern();
            // For orders 8 and up the buffer now holds the first call's leftovers instead of NaNs,
            // so equal bits here also show that old contents do not leak into the output.
            ASSERT_EQ(Api<T>::entry(x.data(), other.data(), order, flag, buffer), StatusOk);
            EXPECT_TRUE(bitsEqual(other.get(), y));
            other.set(x);
            ASSERT_EQ(kernel(other.data(), other.data(), flag, buffer), StatusOk);
            EXPECT_TRUE(bitsEqual(other.get(), y));
            EXPECT_TRUE(other.guardsIntact());

            // Overlapping arrays, the destination one element after or before the source.
            for (int shift : {1, -1}) {
                // The source starts at element 1 of 2n + 2, so both shifts stay inside: shift -1
                // writes elements 0 to n - 1, and shift 1 writes 2 to n + 1. The vector is rebuilt
                // for each shift because the call overwrites part of its source.
                std::vector<T> both(2 * n + 2);
                T* in = both.data() + 1;
                std::copy(x.begin(), x.end(), in);
                ASSERT_EQ(kernel(in, in + shift, flag, buffer), StatusOk);
                EXPECT_TRUE(bitsEqual(std::vector<T>(in + shift, in + shift + n), y)) << "shift " << shift;
            }

            // ScaleForward and ScaleInverse both multiply by 1/N and the transform is its own
            // inverse up to scale, so the two outputs must agree in every bit.
            if (flag == ScaleForward) flag1 = y;
            if (flag == ScaleInverse) {
                EXPECT_TRUE(bitsEqual(y, flag1));
            }
        }
    }
}

TEST(WHT, EveryOrderAndFlagSingle) { checkAllOrders<float>(); }
TEST(WHT, EveryOrderAndFlagDouble) { checkAllOrders<double>(); }

// ---------------------------------------------------------------------------
// Exact values.  An input lists its nonzero elements (all ones when empty and
// allOnes is set); want(k) gives the expected output k.
struct ExactCase {
    const char* what;
    int order;
    int flag;
    // Say in which precisions the case runs. The 1e16 cases are for double only: 1e16 needs 38
    // significant bits, so a float cannot hold it exactly.
    bool single, dbl;
    bool allOnes;
    // Pairs of index and value, written over the initial zeros or ones. Each index must be below
    // 2^order, as checkExact does not check it.
    std::vector<std::pair<int, double>> input;
    // Returns NaN for an output that is not to be checked. The single argument is there for values
    // that differ by precision, such as 1/sqrt(2), where the float constant must be returned
    // widened to double.
    double (*want)(int k, bool single);
};

// The sign with which input number mask enters output k: minus when k and mask share an odd number
// of set bits. For x[17] = 1, output 1 is -1 (one shared bit) and output 17 is +1 (two). The mask
// ~0u works for the last input because k has no bits above order - 1.
double sign(int k, unsigned mask) { return (popcount(unsigned(k) & mask) & 1) ? -1.0 : 1.0; }

// Several inputs show the order of additions by their rounding. For (1e16, 1, -1e16, 1), span 1
// rounds to (1e16, 1e16, -1e16, -1e16) and span 2 gives (0, 0, 2e16, 2e16), although the exact
// first output is 2. In the 2^-24 cases, a float 1 absorbs each small term separately; adding the
// small terms first would give 1 + 2^-23.
const std::vector<ExactCase>& exactCases() {
    static const std::vector<ExactCase> cases = {
        {"order 1, 3 5", 1, 8, true, true, false, {{0, 3}, {1, 5}},
         [](int k, bool) { return k == 0 ? 8.0 : -2.0; }},
        {"order 2, 1 2 3 4", 2, 8, true, true, false, {{0, 1}, {1, 2}, {2, 3}, {3, 4}},
         [](int k, bool) {
             // Span 1 gives (3, -1, 7, -1); span 2 then gives 3 + 7, -1 - 1, 3 - 7 and -1 + 1.
             static const double v[] = {10, -2, -4, 0};
             return v[k];
         }},
        {"order 2, 1 2 3 4, flag 1", 2, 1, true, true, false, {{0, 1}, {1, 2}, {2, 3}, {3, 4}},
         [](int k, bool) {
             // The unscaled result (10, -2, -4, 0) times 1/4, all exact in both precisions.
             static const double v[] = {2.5, -0.5, -1, 0};
             return v[k];
         }},
        {"order 1, 1 0, flag 4", 1, 4, true, true, false, {{0, 1}},
         [](int, bool single) { return single ? double(0.70710677f) : 0.7071067811865475; }},
        {"order 3, x[7] = 1", 3, 8, true, true, false, {{7, 1}}, [](int k, bool) { return sign(k, 7); }},
        {"order 2, neighbours rounded first", 2, 8, false, true, false, {{0, 1e16}, {1, 1}, {2, -1e16}, {3, 1}},
         [](int k, bool) { return k < 2 ? 0.0 : 2e16; }},
        {"order 3, neighbours rounded first", 3, 8, false, true, false,
         {{0, 1e16}, {1, 1}, {2, 1}, {3, 1}, {4, -1e16}, {5, 1}, {6, 1}, {7, 1}},
         [](int k, bool) {
             // Span 1 gives (1e16, 1e16, 2, 0, -1e16, -1e16, 2, 0), as each 1 next to 1e16 is
             // lost. After span 2, outputs 0 and 2 come from (1e16 + 2) + (-1e16 + 2) = 4 and
             // (1e16 - 2) + (-1e16 - 2) = -4. Exact arithmetic would give 6 for output 0.
             static const double v[] = {4, 0, -4, 0};
             return k < 4 ? v[k] : 2e16;
         }},
        {"order 8, x[17] = 1", 8, 8, true, true, false, {{17, 1}}, [](int k, bool) { return sign(k, 17); }},
        {"order 9, x[N-1] = 1, flag 1", 9, 1, true, true, false, {{511, 1}},
         [](int k, bool) { return sign(k, ~0u) / 512; }},
        {"order 10, x[N-1] = 1, flag 1", 10, 1, true, true, false, {{1023, 1}},
         [](int k, bool) { return sign(k, ~0u) / 1024; }},
        {"order 11, x[N-1] = 1, flag 1", 11, 1, true, true, false, {{2047, 1}},
         [](int k, bool) { return sign(k, ~0u) / 2048; }},
        {"order 12, x[N-1] = 1, flag 1", 12, 1, true, true, false, {{4095, 1}},
         [](int k, bool) { return sign(k, ~0u) / 4096; }},
        {"order 13, x[N-1] = 1, flag 1", 13, 1, true, true, false, {{8191, 1}},
         [](int k, bool) { return sign(k, ~0u) / 8192; }},
        {"order 8, all ones, flag 4", 8, 4, true, true, true, {}, [](int k, bool) { return k ? 0.0 : 16.0; }},
        {"order 11, all ones, flag 4", 11, 4, true, true, true, {},
         [](int k, bool single) { return k ? 0.0 : single ? double(45.254833f) : 45.25483399593904; }},
        {"order 12, all ones, flag 4", 12, 4, true, true, true, {}, [](int k, bool) { return k ? 0.0 : 64.0; }},
        {"order 13, all ones, flag 4", 13, 4, true, true, true, {},
         [](int k, bool single) { return k ? 0.0 : single ? double(90.50967f) : 90.50966799187808; }},
        {"order 8, row sums rounded before the columns", 8, 8, false, true, false,
         {{0, 1e16}, {1, 1}, {128, -1e16}, {129, 1}}, [](int k, bool) { return k < 128 ? 0.0 : 2e16; }},
        {"order 12, neighbour sums rounded first", 12, 8, false, true, false,
         {{0, 1e16}, {1, 1}, {2048, -1e16}, {2049, 1}}, [](int k, bool) { return k < 2048 ? 0.0 : 2e16; }},
        {"order 13, neighbour sums rounded first", 13, 8, false, true, false,
         {{0, 1e16}, {1, 1}, {4096, -1e16}, {4097, 1}}, [](int k, bool) { return k < 4096 ? 0.0 : 2e16; }},
        // Single precision rounds in the buffer: 1 + 2^-24 becomes 1 there and again on output.
        {"order 8, 2^-24 in row and column", 8, 8, true, true, false,
         {{0, 1}, {1, 0x1p-24}, {16, 0x1p-24}},
         [](int k, bool single) { return k ? std::nan("") : single ? 1.0 : 1.0 + 0x1p-23; }},
        {"order 12, 2^-24 in scratch and final pass", 12, 8, true, true, false,
         {{0, 1}, {1, 0x1p-24}, {256, 0x1p-24}},
         [](int k, bool single) { return k ? std::nan("") : single ? 1.0 : 1.0 + 0x1p-23; }},
        {"order 12, 2^-24 in scratch and column step", 12, 8, true, true, false,
         {{0, 1}, {1, 0x1p-24}, {16, 0x1p-24}},
         [](int k, bool single) { return k ? std::nan("") : single ? 1.0 : 1.0 + 0x1p-23; }},
        {"order 13, 2^-24 in scratch and final pass", 13, 8, true, true, false,
         {{0, 1}, {1, 0x1p-24}, {1024, 0x1p-24}},
         [](int k, bool single) { return k ? std::nan("") : single ? 1.0 : 1.0 + 0x1p-23; }},
        {"order 13, 2^-24 in scratch and column step", 13, 8, true, true, false,
         {{0, 1}, {1, 0x1p-24}, {16, 0x1p-24}},
         [](int k, bool single) { return k ? std::nan("") : single ? 1.0 : 1.0 + 0x1p-23; }},
    };
    return cases;
}

// Runs one case with a null buffer, so the kernel supplies its own. The comparison is by value, so
// a zero of either sign matches an expected 0; the bit-for-bit checks are in checkAllOrders.
template <class T>
void checkExact(const ExactCase& c) {
    const bool single = std::is_same<T, float>::value;
    SCOPED_TRACE(testing::Message() << c.what << ", " << Api<T>::name);
    const size_t n = size_t(1) << c.order;
    std::vector<T> x(n, c.allOnes ? T(1) : T(0));
    for (auto& [i, v] : c.input) x[size_t(i)] = static_cast<T>(v);
    std::vector<T> y(n);
    ASSERT_EQ(Api<T>::kernel(c.order)(x.data(), y.data(), c.flag, nullptr), StatusOk);
    for (size_t k = 0; k < n; ++k) {
        const double w = c.want(int(k), single);
        if (std::isnan(w)) continue;  // only the listed outputs matter
        ASSERT_EQ(y[k], static_cast<T>(w)) << "k = " << k;
        // Guards the table itself: a want value that T cannot hold would be rounded by the cast
        // above, and the case would no longer test an exact value. Returning 0.7071067811865475
        // for float, for instance, fails here.
        ASSERT_EQ(static_cast<double>(static_cast<T>(w)), w) << "expected value not representable";
    }
}

TEST(WHT, ExactValues) {
    for (const auto& c : exactCases()) {
        if (c.single) checkExact<float>(c);
        if (c.dbl) checkExact<double>(c);
    }
}

// The stored scale constants: x = (1, 0, ..., 0) gives s in every output.
template <class T>
void checkScaleConstants() {
    for (int order = 1; order <= 13; ++order) {
        const size_t n = size_t(1) << order;
        const double root = std::sqrt(double(n));
        // The float constant is rounded once from a long-double quotient, while the double one is
        // 1.0 divided by an already rounded square root. That second rounding matters: for order 1
        // it gives 0.7071067811865475, not 0.7071067811865476. For even orders the root is a power
        // of two and both ways are exact.
        const T invSqrt = std::is_same<T, float>::value ? static_cast<T>(1.0L / std::sqrt(static_cast<long double>(n)))
                                                        : static_cast<T>(1.0 / root);
        const T invN = static_cast<T>(std::ldexp(1.0, -order));
        for (int flag : kFlags) {
            SCOPED_TRACE(testing::Message() << Api<T>::name << " order " << order << " flag " << flag);
            std::vector<T> x(n, T(0)), y(n);
            x[0] = T(1);
            ASSERT_EQ(Api<T>::kernel(order)(x.data(), y.data(), flag, nullptr), StatusOk);
            const T want = flag == ScaleNone ? T(1) : flag == ScaleSymmetric ? invSqrt : invN;
            // The 1 passes each stage as 1 + 0 or 1 - 0, so no rounding occurs before the scale
            // and every output is the stored constant itself.
            for (size_t k = 0; k < n; ++k) ASSERT_EQ(y[k], want) << "k = " << k;
            // Ties the listed tables to the constants computed here; checkAllOrders takes its
            // bit-exact scale from scaleConstant.
            EXPECT_EQ(want, scaleConstant<T>(order, flag));
        }
    }
}

TEST(WHT, ScaleConstants) {
    checkScaleConstants<float>();
    checkScaleConstants<double>();
    // The double constants of odd orders lie one unit below the nearest double.
    EXPECT_EQ(0.7071067811865475, std::nextafter(0.7071067811865476, 0.0));
}

// ---------------------------------------------------------------------------
// Errors: the check order, and nothing written anywhere.
template <class T>
void checkErrors() {
    for (int order = 1; order <= 13; ++order) {
        SCOPED_TRACE(testing::Message() << Api<T>::name << " order " << order);
        const size_t n = size_t(1) << order;
        const auto kernel = Api<T>::kernel(order);
        Guarded<T> src(n), dst(n, 1);
        src.set(inputOf<T>(n, 7u));
        const auto srcBytes = bytesOf(src.data(), n);
        // The extra byte keeps the buffer nonempty for orders 1 to 7, whose size is 0, so there is
        // at least one byte for the untouched check to watch.
        Guarded<unsigned char> buf(size_t(kBufferBytes32[order]) * sizeof(T) / sizeof(float) + 1);

        struct Case {
            bool nullSrc, nullDst;
            int flag;
            Status want;
        };
        // Two of these pair a null pointer with flag 3 and still want StatusNullPointer, so the
        // pointers are judged before the flag.
        std::vector<Case> cases = {{true, false, 3, StatusNullPointer},
                                   {true, true, 8, StatusNullPointer},
                                   {false, true, 3, StatusNullPointer}};
        for (int f : kBadFlags) cases.push_back({false, false, f, StatusBadFlag});
        for (const Case& c : cases)
            for (void* b : {static_cast<void*>(buf.data()), static_cast<void*>(nullptr)}) {
                SCOPED_TRACE(testing::Message() << "flag " << c.flag << (b ? " caller buffer" : " no buffer"));
                const T* s = c.nullSrc ? nullptr : src.data();
                T* d = c.nullDst ? nullptr : dst.data();
                EXPECT_EQ(kernel(s, d, c.flag, b), c.want);
                // The order is valid here, so the order entry must report the same status as the
                // kernel.
                EXPECT_EQ(Api<T>::entry(s, d, order, c.flag, b), c.want);
                EXPECT_TRUE(dst.untouched());
                EXPECT_TRUE(buf.untouched());
                EXPECT_EQ(bytesOf(src.data(), n), srcBytes);
            }
    }

    // The order entry rejects a bad order before anything else.
    Guarded<T> dst(8192);
    // 0 and 14 lie just outside the valid range. The INT limits catch arithmetic done before the
    // range check: order - 1 overflows for INT_MIN.
    const int32_t badOrders[] = {0, 14, -1, 100, INT_MAX, INT_MIN};
    for (int32_t order : badOrders) {
        EXPECT_EQ(Api<T>::entry(nullptr, nullptr, order, 3, nullptr), StatusBadLength) << order;
        // Pointers and flag are good in this call, so the order alone causes the error; the call
        // above has null pointers as well and shows that the order comes first.
        EXPECT_EQ(Api<T>::entry(dst.data(), dst.data(), order, ScaleNone, nullptr), StatusBadLength) << order;
        EXPECT_TRUE(dst.untouched());

        // An arbitrary starting value, which must survive a failed query.
        int32_t size = 12345;
        EXPECT_EQ(Api<T>::bufferSize(order, &size), StatusBadLength) << order;
        EXPECT_EQ(size, 12345);
        EXPECT_EQ(Api<T>::bufferSize(order, nullptr), StatusBadLength) << order;
    }
    // A null size pointer is refused once the order is valid.
    for (int32_t order = 1; order <= 13; ++order) EXPECT_EQ(Api<T>::bufferSize(order, nullptr), StatusNullPointer);
}

TEST(WHT, ErrorsWriteNothing) {
    checkErrors<float>();
    checkErrors<double>();
}

TEST(WHT, BufferSizes) {
    const int32_t want32[14] = {0, 0, 0, 0, 0, 0, 0, 0, 1024, 2048, 4096, 8192, 17408, 36864};
    for (int32_t order = 1; order <= 13; ++order) {
        int32_t s32 = -1, s64 = -1;
        EXPECT_EQ(zdtkWHTGetBufferSize_32f(order, &s32), StatusOk);
        EXPECT_EQ(zdtkWHTGetBufferSize_64f(order, &s64), StatusOk);
        EXPECT_EQ(s32, want32[order]) << order;
        EXPECT_EQ(s64, 2 * want32[order]) << order;
    }
}

// Flag 8 then flag 1 (or 2), and flag 4 twice, restore the input.
template <class T>
void checkRoundTrip() {
    for (int order = 1; order <= 13; ++order) {
        const size_t n = size_t(1) << order;
        const auto kernel = Api<T>::kernel(order);
        const std::vector<T> x = inputOf<T>(n, 40u + unsigned(order));
        // The transform applied twice multiplies by N, so the two scales must multiply to 1/N: 1 *
        // 1/N for flags 8 and 1 or 2, and (1/sqrt(N))^2 for flag 4 twice.
        for (auto [first, second] : {std::pair{8, 1}, std::pair{8, 2}, std::pair{4, 4}}) {
            std::vector<T> y(n), z(n);
            ASSERT_EQ(kernel(x.data(), y.data(), first, nullptr), StatusOk);
            ASSERT_EQ(kernel(y.data(), z.data(), second, nullptr), StatusOk);
            // Epsilon is twice the unit roundoff. At order 13 in float this is 4 * 17 * 2^-23,
            // about 8.1e-6, and with the factor sqrt(8192) in the comparison the limit is about
            // 7.3e-4.
            const long double tol = 4 * (order + 4) * std::numeric_limits<T>::epsilon();
            EXPECT_LE(maxRelativeError(z, std::vector<long double>(x.begin(), x.end())), tol * std::sqrt(n))
                << Api<T>::name << " order " << order << " flags " << first << ", " << second;
        }
    }
}

TEST(WHT, RoundTrip) {
    checkRoundTrip<float>();
    checkRoundTrip<double>();
}

// ---------------------------------------------------------------------------
// The two builds give the same bits: a hash of the outputs for inputs made
// without the standard library's distributions (full-width mantissas), flag 4.
template <class T>
std::vector<T> portableInput(size_t n, uint64_t seed) {
    std::vector<T> v(n);
    uint64_t state = seed;
    for (auto& x : v) {
        // Unsigned arithmetic wraps modulo 2^64, so the sequence is the same with every compiler.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const int bits = std::numeric_limits<T>::digits;
        // Takes the top 24 bits for float or 53 for double, since the low bits of such a generator
        // repeat with short periods, and centres them on zero. For float, m runs from -2^23 to
        // 2^23 - 1.
        const int64_t m = static_cast<int64_t>(state >> (64 - bits)) - (int64_t(1) << (bits - 1));
        // m fits the mantissa of T, so both conversions are exact and the values lie in [-1, 1):
        // for float, from -1 to 1 - 2^-23.
        x = static_cast<T>(std::ldexp(static_cast<double>(m), 1 - bits));
    }
    return v;
}

template <class T>
uint64_t outputHash(int order) {
    const size_t n = size_t(1) << order;
    const std::vector<T> x = portableInput<T>(n, 99u + unsigned(order));
    std::vector<T> y(n);
    // A failed call gives 0, which matches none of the recorded hashes and so shows up as a
    // mismatch.
    if (Api<T>::kernel(order)(x.data(), y.data(), ScaleSymmetric, nullptr) != StatusOk) return 0;
    uint64_t h = 1469598103934665603ull;
    // The bytes are taken in memory order and the result depends on that order, so a machine with
    // another byte order would give other hashes for the same numbers.
    for (unsigned char b : bytesOf(y.data(), n)) h = (h ^ b) * 1099511628211ull;
    return h;
}

TEST(WHT, SameBitsOnBothBuilds) {
    // Recorded from the Linux build; the Windows build must match.
    const uint64_t want32[14] = {
        0, 0x20676b026f17898bull, 0xc5bb1e3adf409630ull, 0x1511ea44a5650b3eull,
        0x4ef2d71572203c0aull, 0x2a8e478dc95d6f05ull, 0xbcb3587451e1ecfdull, 0x864263f0b147eaa2ull,
        0x6c53ed1891dd49dull, 0xe2b31dc0644b649eull, 0xbc25426746494ef8ull, 0x895cd89b6769093bull,
        0xe5d2170e1ba38d35ull, 0xd74b1d8a8d646741ull};
    // Slot 0 is unused, as in the float table. The hashes depend on the seeds, portableInput, the
    // flag and outputHash as well as on the kernels, so changing any of them means recording both
    // tables again.
    const uint64_t want64[14] = {
        0, 0xd154e8cfa1cc41d8ull, 0x848604856a6c874dull, 0xca10a55e3a1ac42ull,
        0x7efee2c07b1e0b6ull, 0xfbe4404839c7bc11ull, 0x74c813979e4a5eb0ull, 0x2bd67a6f7e78ee6bull,
        0x74bcfaaf222f969cull, 0x643cdb5b8e397902ull, 0x1bd63b339e63b2dull, 0xd982d99da63b8f6dull,
        0x860fd5b719f2faf9ull, 0x13db9b1adfa8e65full};
    for (int order = 1; order <= 13; ++order) {
        EXPECT_EQ(outputHash<float>(order), want32[order]) << "32f order " << order;
        EXPECT_EQ(outputHash<double>(order), want64[order]) << "64f order " << order;
    }
}

// ---------------------------------------------------------------------------
// Calls from several threads at once, each with its own arrays, half of them
// with internal buffers, give the single-threaded bits.
TEST(WHT, ConcurrentCalls) {
    // Indexed by order, with slot 0 left empty. Everything is filled before the first thread
    // starts, and the threads only read these vectors, so they need no lock.
    std::vector<std::vector<float>> x32(14), want32(14);
    std::vector<std::vector<double>> x64(14), want64(14);
    for (int order = 1; order <= 13; ++order) {
        const size_t n = size_t(1) << order;
        x32[order] = inputOf<float>(n, 500u + unsigned(order));
        x64[order] = inputOf<double>(n, 600u + unsigned(order));
        want32[order].resize(n);
        want64[order].resize(n);
        ASSERT_EQ(zdtkWHT_32f(x32[order].data(), want32[order].data(), order, ScaleForward, nullptr), StatusOk);
        ASSERT_EQ(zdtkWHT_64f(x64[order].data(), want64[order].data(), order, ScaleForward, nullptr), StatusOk);
    }
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    // t is captured by value because the loop changes it while the threads run; the rest is
    // captured by reference and must outlive them.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // The floating-point control word belongs to a thread, so each worker makes this call
            // before its transforms instead of relying on what main set.
            callerPrecision();
            // 73728 = 2 * 36864 bytes, the size for order 13 in double precision, so one buffer
            // serves all orders and both precisions. Each thread owns its own, as concurrent calls
            // must not share one.
            std::vector<unsigned char> buf(73728);
            for (int round = 0; round < 3; ++round)
                for (int order = 1; order <= 13; ++order) {
                    const size_t n = size_t(1) << order;
                    // In every round two of the four threads use their own buffer and two pass
                    // null, and each thread switches from round to round: thread 0 goes null,
                    // buffer, null.
                    void* b = (t + round) % 2 ? buf.data() : nullptr;
                    std::vector<float> y32(n);
                    std::vector<double> y64(n);
                    if (zdtkWHT_32f(x32[order].data(), y32.data(), order, ScaleForward, b) != StatusOk ||
                        !bitsEqual(y32, want32[order]))
                        ++mismatches;
                    if (zdtkWHT_64f(x64[order].data(), y64.data(), order, ScaleForward, b) != StatusOk ||
                        !bitsEqual(y64, want64[order]))
                        ++mismatches;
                }
        });
    // Joining comes before the counter is read and before the captured vectors go out of scope;
    // destroying a thread that is still joinable would end the program.
    for (auto& th : threads) th.join();
    EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
