// Walsh-Hadamard transform against the core library's test double: a null
// buffer at orders 8 to 13 takes exactly one block of the query's size and
// gives it back; nothing else allocates; a refused block gives
// StatusNullPointer with nothing written.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "harness.h"
#include "zdtcore_double.h"
#include "zdtk.h"

namespace {

using namespace zdt::test;

// Selects the exported functions by element type so that checkAllocation is written once for both
// precisions. The primary template has no definition, so a type other than float or double does
// not compile.
template <class T>
struct Api;

template <>
struct Api<float> {
    using Kernel = Status(ZDTK_CALL*)(const float*, float*, ScaleFlag, void*);
    // The order is the table index plus one and is not checked here, so callers must stay within
    // 1..13.
    static Kernel kernel(int order) {
        static const Kernel k[13] = {zdtkWHT_1_32f, zdtkWHT_2_32f,  zdtkWHT_3_32f,  zdtkWHT_4_32f, zdtkWHT_5_32f,
                                     zdtkWHT_6_32f, zdtkWHT_7_32f,  zdtkWHT_8_32f,  zdtkWHT_9_32f, zdtkWHT_10_32f,
                                     zdtkWHT_11_32f, zdtkWHT_12_32f, zdtkWHT_13_32f};
        return k[order - 1];
    }
    // Passes the order on unchecked, so an unsupported one such as 14 reaches the library's own
    // length check.
    static Status entry(const float* s, float* d, int32_t order, ScaleFlag f, void* b) {
        return zdtkWHT_32f(s, d, order, f, b);
    }
    static Status bufferSize(int32_t order, int32_t* out) { return zdtkWHTGetBufferSize_32f(order, out); }
    static constexpr const char* name = "32f";
};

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

// Exact block sizes, single precision; double precision is twice.
constexpr int32_t kBytes32[14] = {0, 0, 0, 0, 0, 0, 0, 0, 1024, 2048, 4096, 8192, 17408, 36864};

// Returns a snapshot. A copy taken before a library call does not show that call, so the counters
// have to be read again afterwards.
ZdtcoreDoubleCounts counts() {
    ZdtcoreDoubleCounts c{};
    zdtcoreDoubleCounts(&c);
    return c;
}

// For each order, the call with a caller's buffer runs first, because its output is the reference
// for the null-buffer calls. The refused and erroneous calls follow, each group after its own
// reset of the counters.
template <class T>
void checkAllocation() {
    for (int order = 1; order <= 13; ++order) {
        SCOPED_TRACE(testing::Message() << Api<T>::name << " order " << order);
        const size_t n = size_t(1) << order;
        // Scales the single-precision size by the element width: order 12 in double precision is
        // 17408 * 2 = 34816 bytes, that is 4352 elements of 8 bytes.
        const int32_t bytes = kBytes32[order] * int32_t(sizeof(T) / sizeof(float));
        const bool allocates = order >= 8;
        const auto d = randomReals(n, 77u + unsigned(order));
        const std::vector<T> x(d.begin(), d.end());

        // A caller's buffer: no allocation; its result is the reference.
        int32_t queried = -1;
        ASSERT_EQ(Api<T>::bufferSize(order, &queried), StatusOk);
        ASSERT_EQ(queried, bytes);
        // The extra byte keeps the vector non-empty at orders 1 to 7, where the size is 0. An
        // empty vector may return null from data(), which would turn this into the null-buffer
        // case.
        std::vector<unsigned char> buf(size_t(bytes) + 1);
        std::vector<T> withBuffer(n);
        zdtcoreDoubleReset(-1);
        ASSERT_EQ(Api<T>::kernel(order)(x.data(), withBuffer.data(), ScaleSymmetric, buf.data()), StatusOk);
        EXPECT_EQ(counts().mallocCalls, 0);
        EXPECT_EQ(counts().freeCalls, 0);

        // A null buffer, through the kernel and through the order entry.
        for (int viaEntry = 0; viaEntry < 2; ++viaEntry) {
            SCOPED_TRACE(viaEntry ? "order entry" : "kernel");
            Guarded<T> dst(n, 1);
            // Resetting inside the loop makes the counts below belong to one call, so exactly one
            // block is expected for each route.
            zdtcoreDoubleReset(-1);
            const Status st = viaEntry ? Api<T>::entry(x.data(), dst.data(), order, ScaleSymmetric, nullptr)
                                       : Api<T>::kernel(order)(x.data(), dst.data(), ScaleSymmetric, nullptr);
            ASSERT_EQ(st, StatusOk);
            const ZdtcoreDoubleCounts c = counts();
            EXPECT_EQ(c.mallocCalls, allocates ? 1 : 0);
            // Orders 1 to 7 request nothing, so there is no request whose size could be compared.
            if (allocates) {
                EXPECT_EQ(c.lastSize, bytes);
            }
            EXPECT_EQ(c.freeCalls, allocates ? 1 : 0);
            // Together with one free and nothing outstanding, this shows that the release was
            // given the real block and not a null pointer.
            EXPECT_EQ(c.freeNullCalls, 0);
            EXPECT_EQ(c.outstanding, 0);
            // Compared bit for bit: where the work buffer comes from must not alter the
            // arithmetic.
            EXPECT_TRUE(bitsEqual(dst.get(), withBuffer));
            EXPECT_TRUE(dst.guardsIntact());
        }

        // A refused block: StatusNullPointer and nothing written; orders 1 to 7 never ask.
        for (int viaEntry = 0; viaEntry < 2; ++viaEntry) {
            SCOPED_TRACE(viaEntry ? "order entry, refused" : "kernel, refused");
            Guarded<T> dst(n, 3);
            Guarded<T> inPlace(n, 2);
            inPlace.set(x);
            const auto before = inPlace.get();
            // With 0 the double refuses the requests that follow, while -1 elsewhere lets them
            // succeed. There is no second reset before the in-place call, so the counts cover both
            // calls.
            zdtcoreDoubleReset(0);
            const Status st = viaEntry ? Api<T>::entry(x.data(), dst.data(), order, ScaleNone, nullptr)
                                       : Api<T>::kernel(order)(x.data(), dst.data(), ScaleNone, nullptr);
            const Status stInPlace = Api<T>::kernel(order)(inPlace.data(), inPlace.data(), ScaleNone, nullptr);
            const ZdtcoreDoubleCounts c = counts();
            if (allocates) {
                EXPECT_EQ(st, StatusNullPointer);
                EXPECT_EQ(stInPlace, StatusNullPointer);
                EXPECT_TRUE(dst.untouched());
                // In place, a write before the refusal would destroy the caller's input, so the
                // array must still equal the copy taken before the call.
                EXPECT_TRUE(bitsEqual(inPlace.get(), before));
                // One refused request from each of the two calls.
                EXPECT_EQ(c.mallocCalls, 2);
                EXPECT_EQ(c.lastSize, bytes);
                // A refused transform returns without calling the release function at all, unlike
                // the DCT-IV allocating initialisation, which passes on the null block.
                EXPECT_EQ(c.freeCalls, 0);
            } else {
                EXPECT_EQ(st, StatusOk);
                EXPECT_EQ(stInPlace, StatusOk);
                EXPECT_EQ(c.mallocCalls, 0);
            }
            EXPECT_EQ(c.outstanding, 0);
        }

        // Errors allocate nothing, with a null buffer too.
        {
            Guarded<T> dst(n);
            zdtcoreDoubleReset(-1);
            EXPECT_EQ(Api<T>::kernel(order)(nullptr, dst.data(), ScaleNone, nullptr), StatusNullPointer);
            EXPECT_EQ(Api<T>::kernel(order)(x.data(), nullptr, ScaleNone, nullptr), StatusNullPointer);
            // The value 3 combines ScaleForward and ScaleInverse, and 0 below selects no scale;
            // neither is exactly one flag. Order 14 can only be tried through the entry, since a
            // kernel has its order fixed.
            EXPECT_EQ(Api<T>::kernel(order)(x.data(), dst.data(), 3, nullptr), StatusBadFlag);
            EXPECT_EQ(Api<T>::entry(x.data(), dst.data(), order, 0, nullptr), StatusBadFlag);
            EXPECT_EQ(Api<T>::entry(x.data(), dst.data(), 14, ScaleNone, nullptr), StatusBadLength);
            EXPECT_EQ(counts().mallocCalls, 0);
            EXPECT_EQ(counts().freeCalls, 0);
            EXPECT_TRUE(dst.untouched());
        }
    }
    // Leaves the double granting requests again for whichever test runs next in this process.
    zdtcoreDoubleReset(-1);
}

TEST(WHTAlloc, NullBufferTakesOneExactBlockSingle) { checkAllocation<float>(); }
TEST(WHTAlloc, NullBufferTakesOneExactBlockDouble) { checkAllocation<double>(); }

}  // namespace
