// DCT-IV allocating initialisation and release against the core library's
// test double: one block of the size query's byte count per setup, every
// block given back by the release function, a refused block reported as a
// null pointer with zdtFree seeing that null block, and no core-library call
// on the refused paths.
#include <gtest/gtest.h>

#include <vector>

#include "dct4_api.h"
#include "zdtcore_double.h"
#include "zdtk.h"

namespace {

using Api32 = zdt::test::Dct4Api<float>;
using Api64 = zdt::test::Dct4Api<double>;

ZdtcoreDoubleCounts counts() {
    ZdtcoreDoubleCounts c;
    zdtcoreDoubleCounts(&c);
    return c;
}

template <class Api>
void checkEveryBlockReleased() {
    for (int32_t n = 2; n <= 65536; n *= 2) {
        int32_t bytes = 0;
        ASSERT_EQ(Api::getSize(n, &bytes), StatusOk);
        zdtcoreDoubleReset(-1);
        typename Api::Setup* s = nullptr;
        ASSERT_EQ(Api::initAlloc(&s, n), StatusOk) << n;
        auto c = counts();
        EXPECT_EQ(c.mallocCalls, 1) << n;
        EXPECT_EQ(c.lastSize, bytes) << n;
        EXPECT_EQ(c.outstanding, 1) << n;
        EXPECT_EQ(c.freeCalls, 0) << n;
        std::vector<typename Api::T> x(n, 1), y(n);
        EXPECT_EQ(Api::run(x.data(), y.data(), s), StatusOk);
        EXPECT_EQ(counts().mallocCalls, 1) << "the transform allocates nothing";
        EXPECT_EQ(Api::release(s), StatusOk) << n;
        c = counts();
        EXPECT_EQ(c.outstanding, 0) << n;
        EXPECT_EQ(c.freeCalls, 1) << n;
        EXPECT_EQ(c.freeNullCalls, 0) << n;
    }
}

TEST(DCT4Alloc, EveryAllocationIsReleasedByFree) {
    checkEveryBlockReleased<Api32>();
    checkEveryBlockReleased<Api64>();
}

template <class Api>
void checkRefusedAndRefusing() {
    auto* sentinel = reinterpret_cast<typename Api::Setup*>(uintptr_t(0x5678));
    for (int32_t n : {2, 32, 64, 4096}) {
        // A refused block: null pointer status, zdtFree sees the null block once.
        zdtcoreDoubleReset(0);
        typename Api::Setup* s = sentinel;
        EXPECT_EQ(Api::initAlloc(&s, n), StatusNullPointer) << n;
        EXPECT_EQ(s, sentinel);
        auto c = counts();
        EXPECT_EQ(c.mallocCalls, 1);
        EXPECT_EQ(c.freeCalls, 1);
        EXPECT_EQ(c.freeNullCalls, 1);
        EXPECT_EQ(c.outstanding, 0);
    }
    // A null pointer to the setup pointer, or a refused length: no core-library call.
    zdtcoreDoubleReset(-1);
    typename Api::Setup* s = sentinel;
    EXPECT_EQ(Api::initAlloc(nullptr, 64), StatusNullPointer);
    EXPECT_EQ(Api::initAlloc(nullptr, 3), StatusNullPointer);
    for (int32_t n : {0, 1, 3, 48, -64, 1 << 30}) EXPECT_EQ(Api::initAlloc(&s, n), StatusBadLength) << n;
    EXPECT_EQ(s, sentinel);
    // Release of null, and of a setup in caller memory: nothing reaches zdtFree.
    EXPECT_EQ(Api::release(nullptr), StatusNullPointer);
    int32_t bytes = 0;
    Api::getSize(64, &bytes);
    std::vector<uint8_t> block(bytes);
    ASSERT_EQ(Api::init(&s, 64, block.data()), StatusOk);
    EXPECT_EQ(Api::release(s), StatusBadSetup);
    auto c = counts();
    EXPECT_EQ(c.mallocCalls, 0);
    EXPECT_EQ(c.freeCalls, 0);
}

TEST(DCT4Alloc, RefusedBlockAndRefusedArguments) {
    checkRefusedAndRefusing<Api32>();
    checkRefusedAndRefusing<Api64>();
    zdtcoreDoubleReset(-1);
}

}  // namespace
