// DCT-IV: size query, setups in caller and allocated memory, the transform of
// every length from 2 to 8192 in both precisions, statuses and check order,
// the setup layout inside its block, and concurrent use of two setups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <thread>
#include <vector>

#include "../dct4/dct4_kernels.h"
#include "../dct4/dct4_setup.h"
#include "dct4_api.h"
#include "harness.h"

#if defined(_WIN32) && !defined(_WIN64)
#include <float.h>
#endif

namespace {

using namespace zdt::test;
namespace d4 = zdt::dct4;

// ---------------------------------------------------------------------------
// Every test thread runs at the 53 bits that the test main sets, since the
// library computes under its caller's settings (callerPrecision, in the
// harness; ExtendedPrecision switches to 64 bits around the long-double
// references).

// ---------------------------------------------------------------------------
// The two precisions behind one interface.

using Api32 = zdt::test::Dct4Api<float>;
using Api64 = zdt::test::Dct4Api<double>;

// A setup built in caller memory, in a block placed at a chosen distance
// after a multiple of 32.
template <class Api>
struct CallerSetup {
    // Holds the block with guard bytes on both sides. The block starts at most 31 + 31 = 62 bytes
    // in, so at least 66 of the 128 extra bytes lie behind it. The two pointers below point into
    // this vector, so it must not be resized or reassigned while they are in use.
    std::vector<uint8_t> storage;
    uint8_t* block = nullptr;
    typename Api::Setup* setup = nullptr;
    int32_t bytes = 0;

    // Misalign has to stay below 32, or the guard behind the block shrinks. The checks are EXPECT
    // because ASSERT returns from the enclosing function and cannot be used in a constructor.
    CallerSetup(int32_t n, size_t misalign = 0) {
        EXPECT_EQ(Api::getSize(n, &bytes), StatusOk);
        // A nonzero fill makes a stray write visible in the guards, and makes the initialisation
        // work on memory that is not already zero.
        storage.assign(bytes + 64 + 64, 0xA5);
        uintptr_t p = reinterpret_cast<uintptr_t>(storage.data());
        // The outer remainder turns a distance of 32 into 0 when storage is already aligned. With
        // p % 32 = 8 the first term skips 24 bytes, and a misalign of 8 then puts the block 8
        // bytes after a multiple of 32.
        block = storage.data() + ((32 - p % 32) % 32) + misalign;
        EXPECT_EQ(Api::init(&setup, n, block), StatusOk);
    }
    // The opaque setup pointer is the address of the header, which lets the layout and status
    // tests read plan fields and overwrite the kind.
    d4::SetupHeader* header() const { return reinterpret_cast<d4::SetupHeader*>(setup); }
};

// The input must have exactly the length the setup was built for, since the call itself passes no
// length. From length 64 on, the transform writes the work buffer inside the setup's block, so one
// setup serves one call at a time.
template <class Api>
std::vector<typename Api::T> transform(typename Api::Setup* s, const std::vector<typename Api::T>& x) {
    std::vector<typename Api::T> y(x.size());
    EXPECT_EQ(Api::run(x.data(), y.data(), s), StatusOk);
    return y;
}

// Random inputs that are exact in single precision, so that both precisions
// transform the same values.
std::vector<float> randomFloats(size_t n, unsigned seed) {
    auto v = randomReals(n, seed);
    return std::vector<float>(v.begin(), v.end());
}

// The long-double DCT-IV with the N*8 cosines tabulated once; checked against
// the harness's direct evaluation for the shorter lengths.
std::vector<long double> fastReference(const std::vector<float>& x) {
    ExtendedPrecision extended;
    const size_t n = x.size();
    // The cosine of pi * m / (4n) repeats when m grows by 8n, so 8n entries cover one period and
    // any product of two odd numbers can be looked up by its remainder.
    std::vector<long double> c(8 * n);
    for (size_t m = 0; m < 8 * n; ++m) c[m] = std::cos(kPi * static_cast<long double>(m) / (4.0L * n));
    std::vector<long double> y(n);
    for (size_t k = 0; k < n; ++k) {
        long double acc = 0;
        // Stepping replaces the multiplication and the remainder. For n = 4 and k = 3 the step is
        // 14 and m runs through 7, 21, 35 - 32 = 3 and 17, which are 7, 21, 35 and 49 mod 32.
        size_t step = 2 * (2 * k + 1), m = 2 * k + 1;  // (2j+1)(2k+1) mod 8N, j = 0, 1, ...
        for (size_t j = 0; j < n; ++j) {
            acc += x[j] * c[m];
            m += step;
            // One subtraction is enough: m is below 8n before the step, and the step is at most 4n
            // - 2.
            if (m >= 8 * n) m -= 8 * n;
        }
        y[k] = acc;
    }
    return y;
}

// Thirteen powers of two: 2 to 32 have no work buffer, 64 to 2048 use two stages without
// sub-plans, and 4096 and 8192 have one level of sub-plans.
std::vector<int32_t> allLengths() {
    std::vector<int32_t> v;
    for (int32_t n = 2; n <= 8192; n *= 2) v.push_back(n);
    return v;
}

// The accuracy test below rests on fastReference, so it is first held to the direct evaluation.
// The limit is far below the 5e-16 allowed to the double transform, so an error of the reference
// cannot pass for one of the library.
TEST(DCT4Reference, TabulatedReferenceMatchesDirectEvaluation) {
    ExtendedPrecision extended;
    for (int32_t n : {2, 8, 64, 256}) {
        auto x = randomFloats(n, 7 + n);
        auto want = referenceDCT4(std::vector<long double>(x.begin(), x.end()));
        EXPECT_LT(maxRelativeError(fastReference(x), want), 1e-17L) << n;
    }
}

// ---------------------------------------------------------------------------
// Accuracy of every length in both precisions, against the long-double DCT-IV,
// and the transform applied twice giving N/2 times the input.

TEST(DCT4, EveryLengthBothPrecisionsAgainstReference) {
    for (int32_t n : allLengths()) {
        auto x = randomFloats(n, 100 + n);
        auto want = fastReference(x);
        // The allowed error grows with the number of halvings. At 8192 the factor is 13, which
        // gives 3.9e-6 for float and 6.5e-15 for double; at length 2 it is 1.
        long double logN = std::log2(static_cast<long double>(n));

        CallerSetup<Api32> s32(n);
        auto y32 = transform<Api32>(s32.setup, x);
        EXPECT_LT(maxRelativeError(y32, want), 3e-7L * logN) << "32f length " << n;

        CallerSetup<Api64> s64(n);
        auto y64 = transform<Api64>(s64.setup, std::vector<double>(x.begin(), x.end()));
        EXPECT_LT(maxRelativeError(y64, want), 5e-16L * logN) << "64f length " << n;
    }
}

// The DCT-IV matrix is symmetric and its square is N/2 times the identity, so this check needs no
// cosine reference. For N = 2 with c = cos(pi/8) and s = sin(pi/8), the input {1, 0} becomes {c,
// s} and then {c*c + s*s, s*c - c*s} = {1, 0}, and N/2 is 1.
template <class Api>
void checkTwice(long double tolerance) {
    for (int32_t n : allLengths()) {
        using T = typename Api::T;
        auto xf = randomFloats(n, 300 + n);
        std::vector<T> x(xf.begin(), xf.end());
        CallerSetup<Api> s(n);
        auto z = transform<Api>(s.setup, transform<Api>(s.setup, x));
        std::vector<long double> want(n);
        for (int32_t i = 0; i < n; ++i) want[i] = x[i] * (n / 2.0L);
        EXPECT_LT(maxRelativeError(z, want), tolerance * std::log2(static_cast<long double>(n))) << n;
    }
}

TEST(DCT4, TransformTwiceGivesHalfLengthTimesInput) {
    checkTwice<Api32>(6e-7L);
    checkTwice<Api64>(1e-15L);
}


// The longest lengths of the supported range in the tests: the transform
// applied twice, and a few outputs against direct long-double sums.
TEST(DCT4, LongLengthsTwiceAndSampledOutputs) {
    // The first three lengths use one level of sub-plans and 131072 uses two. Applying the
    // transform twice covers all outputs cheaply, but would miss an error that cancels itself,
    // hence the direct sums further down.
    for (int32_t n : {16384, 32768, 65536, 131072}) {
        auto xf = randomFloats(n, 900 + n);
        std::vector<double> x(xf.begin(), xf.end());
        CallerSetup<Api64> s(n);
        auto y = transform<Api64>(s.setup, x);
        auto z = transform<Api64>(s.setup, y);
        std::vector<long double> want(n);
        for (int32_t i = 0; i < n; ++i) want[i] = x[i] * (n / 2.0L);
        EXPECT_LT(maxRelativeError(z, want), 2e-15L * std::log2(static_cast<long double>(n))) << n;

        CallerSetup<Api32> s32(n);
        auto y32 = transform<Api32>(s32.setup, xf);
        // Declared after the transforms and inside the loop body, so that the library calls of
        // this length and of the next run at the caller's precision and not at the wider one.
        ExtendedPrecision extended;
        long double scale = 0, err64 = 0, err32 = 0;
        // A full reference would take n * n terms, so eight outputs are sampled: both ends, both
        // sides of the middle, and a few others.
        for (int32_t k : {0, 1, 2, 777, n / 2 - 1, n / 2, n - 2, n - 1}) {
            long double acc = 0;
            for (int32_t j = 0; j < n; ++j) {
                // For n = 131072 the product reaches about 6.9e10, beyond 32 bits. The remainder
                // keeps the angle below 2 pi, where the cosine loses no accuracy to a large
                // argument.
                long long m = (2LL * j + 1) * (2LL * k + 1) % (8LL * n);
                acc += x[j] * std::cos(kPi * static_cast<long double>(m) / (4.0L * n));
            }
            // The errors are divided by the largest sampled reference value, not by the value at
            // the same output, because a single output may lie close to zero.
            scale = std::max(scale, std::fabs(acc));
            err64 = std::max(err64, std::fabs(y[k] - acc));
            err32 = std::max(err32, std::fabs(y32[k] - acc));
        }
        EXPECT_LT(err64 / scale, 1e-14L) << n;
        EXPECT_LT(err32 / scale, 1e-5L) << n;
    }
}

// Three levels of sub-plans (2^22 points, single precision): the arena holds
// what the byte count says, and the transform applied twice gives N/2 times
// the input.
TEST(DCT4, ThreeSubPlanLevels) {
    const int32_t n = 1 << 22;
    CallerSetup<Api32> s(n);
    // The byte count exceeds the final cursor by 96 plus 160 for each level of sub-plans, the same
    // relation that checkLayout tests for none, one and two levels. Here the difference is 576.
    EXPECT_EQ(d4::arenaCursor(s.block), s.bytes - 96 - 3 * 160);
    auto x = randomFloats(n, 4242);
    auto z = transform<Api32>(s.setup, transform<Api32>(s.setup, x));
    std::vector<long double> want(n);
    for (int32_t i = 0; i < n; ++i) want[i] = x[i] * (n / 2.0L);
    EXPECT_LT(maxRelativeError(z, want), 2e-5L);
}

// ---------------------------------------------------------------------------
// Byte counts.

struct SizeRow {
    int32_t length, bytes32, bytes64;  // 0: refused
};
// Up to 32 both precisions need the same 224 bytes, since those setups hold no tables or work
// buffer. Twice the last accepted 64f count, 1107839104, would be 2215678208, more than an int32_t
// can hold.
const SizeRow kSizes[] = {
    {2, 224, 224},         {4, 224, 224},         {8, 224, 224},           {16, 224, 224},
    {32, 224, 224},        {64, 1184, 1696},      {128, 1696, 2720},       {256, 2720, 4768},
    {512, 4768, 8864},     {1024, 8864, 17056},   {2048, 17056, 33440},    {4096, 35072, 68800},
    {8192, 68864, 136384}, {16384, 136384, 271424}, {32768, 271552, 541760}, {65536, 541760, 1082176},
    {131072, 1083808, 2165600}, {1 << 26, 553920896, 1107839104}, {1 << 27, 1107840736, 0},
    {1 << 28, 0, 0},       {1 << 29, 0, 0},       {1 << 30, 0, 0},
};

TEST(DCT4Size, EveryListedByteCount) {
    for (const auto& row : kSizes) {
        for (int precision = 0; precision < 2; ++precision) {
            int32_t want = precision == 0 ? row.bytes32 : row.bytes64;
            // A value that no row expects, so a refused length shows that the output was left
            // alone.
            int32_t got = -12345;
            Status st = precision == 0 ? zdtkDCT4GetSize_32f(row.length, &got) : zdtkDCT4GetSize_64f(row.length, &got);
            if (want) {
                EXPECT_EQ(st, StatusOk) << row.length;
                EXPECT_EQ(got, want) << row.length << " precision " << precision;
            } else {
                EXPECT_EQ(st, StatusBadLength) << row.length;
                EXPECT_EQ(got, -12345);
            }
        }
    }
    // 2eN + 672 from 64 to 2048.
    for (int32_t n = 64; n <= 2048; n *= 2) {
        // For 64 this is 512 + 672 = 1184 and 1024 + 672 = 1696. The formula ends at 2048 because
        // sub-plans take further space from 4096 on.
        int32_t a = 0, b = 0;
        zdtkDCT4GetSize_32f(n, &a);
        zdtkDCT4GetSize_64f(n, &b);
        EXPECT_EQ(a, 8 * n + 672);
        EXPECT_EQ(b, 16 * n + 672);
    }
}

// Lengths that both precisions refuse. Powers of two above the limit are absent, since the limit
// differs between the precisions; kSizes and checkInitStatuses cover them.
std::vector<int32_t> refusedLengths() {
    // INT32_MIN has a single bit set, so a bit test for a power of two would accept it without a
    // separate check of the sign. The value 1 is a power of two too, but lies below the shortest
    // length.
    std::vector<int32_t> v = {0, 1, -1, -2, -64, 48, 96, 6, 12, 1000, INT32_MIN, INT32_MAX, -(1 << 30)};
    for (int k = 1; k <= 30; ++k) v.push_back((1 << k) + 1);
    return v;
}

TEST(DCT4Size, RefusedLengthsAndNullOutput) {
    for (int32_t n : refusedLengths()) {
        int32_t got = -7;
        EXPECT_EQ(zdtkDCT4GetSize_32f(n, &got), StatusBadLength) << n;
        EXPECT_EQ(zdtkDCT4GetSize_64f(n, &got), StatusBadLength) << n;
        EXPECT_EQ(got, -7);
        // The length is checked first.
        EXPECT_EQ(zdtkDCT4GetSize_32f(n, nullptr), StatusBadLength) << n;
        EXPECT_EQ(zdtkDCT4GetSize_64f(n, nullptr), StatusBadLength) << n;
    }
    // With a valid length the null pointer is what gets reported. The initialisation functions
    // work the other way round and check their pointers before the length.
    EXPECT_EQ(zdtkDCT4GetSize_32f(64, nullptr), StatusNullPointer);
    EXPECT_EQ(zdtkDCT4GetSize_64f(2, nullptr), StatusNullPointer);
}

// ---------------------------------------------------------------------------
// Setups: caller memory and allocated give the same bits, any block alignment
// works, and the setup lies where the alignment rule puts it.

template <class Api>
void checkAllocatedMatchesCaller() {
    using T = typename Api::T;
    for (int32_t n : allLengths()) {
        auto xf = randomFloats(n, 500 + n);
        std::vector<T> x(xf.begin(), xf.end());
        CallerSetup<Api> caller(n);
        typename Api::Setup* alloc = nullptr;
        // ASSERT leaves this helper at once, which keeps a null setup out of the transform; the
        // calling test still goes on to its other precision.
        ASSERT_EQ(Api::initAlloc(&alloc, n), StatusOk);
        EXPECT_TRUE(bitsEqual(transform<Api>(caller.setup, x), transform<Api>(alloc, x))) << n;
        // Release accepts a setup made by initAlloc and refuses one in caller memory, so the
        // caller setup gets no such call and its vector frees the block.
        EXPECT_EQ(Api::release(alloc), StatusOk);
    }
}

TEST(DCT4Setup, AllocatedAndCallerMemoryGiveTheSameBits) {
    checkAllocatedMatchesCaller<Api32>();
    checkAllocatedMatchesCaller<Api64>();
}

template <class Api>
void checkAlignment(int32_t n) {
    using T = typename Api::T;
    auto xf = randomFloats(n, 600 + n);
    std::vector<T> x(xf.begin(), xf.end());
    CallerSetup<Api> aligned(n);
    auto want = transform<Api>(aligned.setup, x);
    // Covers every position relative to a multiple of 32, odd addresses included, so the block
    // needs no alignment from its caller.
    for (size_t m = 0; m < 32; ++m) {
        CallerSetup<Api> s(n, m);
        uintptr_t start = reinterpret_cast<uintptr_t>(s.block);
        // The start is rounded down to a multiple of 32 before 64 is added, so the setup is always
        // aligned and lies 64 - m bytes into the block: 56 for m = 8 and 33 for m = 31. These
        // bytes are part of the byte count.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(s.setup), (start & ~uintptr_t(31)) + 64) << n << " +" << m;
        EXPECT_TRUE(bitsEqual(transform<Api>(s.setup, x), want)) << n << " +" << m;
        // Nothing outside the byte count was written, before or after the block.
        const uint8_t* lo = s.storage.data();
        const uint8_t* blockStart = s.block;
        const uint8_t* hi = s.block + s.bytes;
        // Looked at after the transform, so that writes to the work buffer are covered as well as
        // those of the initialisation.
        EXPECT_TRUE(std::all_of(lo, blockStart, [](uint8_t b) { return b == 0xA5; })) << n << " +" << m;
        EXPECT_TRUE(std::all_of(hi, lo + s.storage.size(), [](uint8_t b) { return b == 0xA5; })) << n;
    }
}

TEST(DCT4Setup, AnyBlockAlignment) {
    for (int32_t n : {2, 32, 64, 512, 4096, 8192}) {
        checkAlignment<Api32>(n);
        checkAlignment<Api64>(n);
    }
}

// Layout of the setup in an aligned block and in one 8 bytes after a multiple
// of 32; the cursor after planning and after releasing the whole setup.
template <class Api>
void checkLayout(int32_t n, size_t misalign) {
    CallerSetup<Api> s(n, misalign);
    // Stored offsets count from the start of the block, while the pieces sit at aligned addresses.
    // A block 8 bytes late therefore has every offset 8 smaller: the header at 56, the lists at
    // 120, 152 and 184.
    const int32_t shift = static_cast<int32_t>(misalign);
    d4::SetupHeader* h = s.header();
    uint8_t* base = s.block;
    EXPECT_EQ(reinterpret_cast<uint8_t*>(h) - base, 64 - shift);
    EXPECT_EQ(h->h.byteSize, 44);
    EXPECT_EQ(h->h.arena, 64 - shift);
    EXPECT_EQ(h->stageTwoList, 128 - shift);
    EXPECT_EQ(h->stageOneList, 160 - shift);
    EXPECT_EQ(h->ownedItems, 192 - shift);
    EXPECT_EQ(h->length, n);
    // Stage one transforms n / radix points. With radix 32 that is 128 points at 4096, which
    // brings the first level, and 4096 points at 131072, which bring the second.
    int levels = n >= 131072 ? 2 : n >= 4096 ? 1 : 0;
    if (n <= 32) {
        // Short lengths have kinds 1 to 5, from 2 = 2^1 to 32 = 2^5, and all longer ones share
        // kind 6. The status tests rely on every other value being refused.
        EXPECT_EQ(h->setupKind, d4::log2Of(n));
        EXPECT_EQ(h->workBuffer, 0);
        EXPECT_EQ(d4::arenaCursor(base), 224 - shift);
    } else {
        EXPECT_EQ(h->setupKind, 6);
        EXPECT_EQ(h->radix, n <= 128 ? 8 : n <= 512 ? 16 : 32);
        // The part of the byte count that planning leaves unused, 96 bytes and 160 more per level,
        // shrinks the cursor's value; the misalignment comes off as for the other offsets.
        EXPECT_EQ(d4::arenaCursor(base), s.bytes - 96 - 160 * levels - shift) << n;
        // The work buffer is the last piece.
        EXPECT_EQ(h->workBuffer + n * Api::e, d4::arenaCursor(base));
    }
    // Called directly, because the public release function refuses a setup in caller memory. The
    // cursor must come back to the header's own offset, so nothing planned after it stays
    // allocated, and the setup cannot be used from here on.
    d4::releaseSetup(h, Api::e);
    EXPECT_EQ(d4::arenaCursor(base), 64 - shift) << n;
}

TEST(DCT4Setup, LayoutCursorAndReleaseChain) {
    for (size_t m : {0, 8}) {
        for (int32_t n = 2; n <= 131072; n *= 2) {
            checkLayout<Api32>(n, m);
            checkLayout<Api64>(n, m);
        }
    }
    CallerSetup<Api32> s(64);
    // This is 1184 bytes less the 96 that planning does not use.
    EXPECT_EQ(d4::arenaCursor(s.block), 1088);
}

// Tables are stored as byte offsets from the start of the block, so the base pointer has to be the
// block and not the setup.
template <class T>
T* tableOf(uint8_t* base, d4::Off table) {
    return reinterpret_cast<T*>(base + table);
}

// A table entry: the standard double cosine or sine of the double product of
// the fraction and pi, rounded to T; within two units in the last place of T
// and the error of that product.
template <class T>
void expectTableEntry(T got, long double want, const char* what, int i) {
    T w = static_cast<T>(want);
    // The spacing is taken upwards from the magnitude, so negative entries work too. For a float
    // between 0.5 and 1 it is about 6e-8, which allows about 1.2e-7; for a double there the fixed
    // term is as large as the rounding term.
    T ulp = std::nextafter(std::fabs(w), std::numeric_limits<T>::infinity()) - std::fabs(w);
    EXPECT_LE(std::fabs(static_cast<long double>(got) - want), 2.0L * ulp + 2.3e-16L) << what << " " << i;
}

template <class Api>
void checkTables() {
    using T = typename Api::T;
    {  // N = 64: row 0 of the stage-two table holds the columns 0, 7, 1, 6, 2, 5, 3, 4.
        CallerSetup<Api> s(64);
        auto* h = s.header();
        auto* two = d4::at<d4::StageTwoPlan>(s.block, d4::listGet(s.block, h->stageTwoList, 0));
        auto* one = d4::at<d4::StageOnePlan>(s.block, d4::listGet(s.block, h->stageOneList, 0));
        EXPECT_EQ(two->stepKind, 4);
        // Rows are N / (2 * radix) = 64 / 16 = 4, and the stage-one transforms have N / radix = 8
        // points, whose base-2 logarithm is the stage-one kind 3.
        EXPECT_EQ(two->rows, 4);
        EXPECT_EQ(two->transformSize, 8);
        EXPECT_EQ(one->stageOneKind, 3);
        EXPECT_EQ(one->inputPeriod, 16);
        const int cols[8] = {0, 7, 1, 6, 2, 5, 3, 4};
        T* t = tableOf<T>(s.block, two->table);
        for (int j = 0; j < 8; ++j) {
            // Row 0 holds the angles pi * (2c + 1) / (4N) for column c, stored as cosine and sine
            // pairs. The second pair belongs to column 7, so its angle is 15 pi / 256.
            long double a = kPi * (2 * cols[j] + 1) / 256.0L;
            expectTableEntry(t[2 * j], std::cos(a), "cos", j);
            expectTableEntry(t[2 * j + 1], std::sin(a), "sin", j);
        }
    }
    {  // N = 1024: radix 32, row 0 begins with the columns 0, 31, 16, 15.
        CallerSetup<Api> s(1024);
        auto* h = s.header();
        auto* two = d4::at<d4::StageTwoPlan>(s.block, d4::listGet(s.block, h->stageTwoList, 0));
        auto* one = d4::at<d4::StageOnePlan>(s.block, d4::listGet(s.block, h->stageOneList, 0));
        EXPECT_EQ(h->radix, 32);
        EXPECT_EQ(one->stageOneKind, 5);
        T* t = tableOf<T>(s.block, two->table);
        const int cols[4] = {0, 31, 16, 15};
        for (int j = 0; j < 4; ++j) expectTableEntry(t[2 * j], std::cos(kPi * (2 * cols[j] + 1) / 4096.0L), "cos", j);
    }
    {  // N = 4096: one sub-plan 128 : 8 -> 16, its table row 0 is e^(i pi j/128).
        CallerSetup<Api> s(4096);
        auto* one = d4::at<d4::StageOnePlan>(s.block, d4::listGet(s.block, s.header()->stageOneList, 0));
        EXPECT_EQ(one->stageOneKind, 7);
        auto* sub = d4::at<d4::SubPlan>(s.block, d4::listGet(s.block, one->subPlans, 0));
        EXPECT_EQ(sub->transformSize, 128);
        EXPECT_EQ(sub->subRadix, 8);
        EXPECT_EQ(sub->planned, 1);
        auto* step = d4::at<d4::RadixStepPlan>(s.block, d4::listGet(s.block, sub->radixSteps, 0));
        auto* inner = d4::at<d4::InnerStageOnePlan>(s.block, d4::listGet(s.block, sub->innerStages, 0));
        EXPECT_EQ(step->rows, 8);
        EXPECT_EQ(step->innerSize, 16);
        EXPECT_EQ(step->stepKind, 3);
        EXPECT_EQ(inner->stageOneKind, 4);
        // The sub-plan splits the outer input period of 2 * 32 = 64 by its radix 8: each inner
        // transform starts 64 further on and reads with a period of 64 * 8 = 512.
        EXPECT_EQ(inner->inputPeriod, 512);
        EXPECT_EQ(inner->offsetStep, 64);
        T* t = tableOf<T>(s.block, step->table);
        // Starts at 1 because the factor for j = 0 is 1 and is not stored, which is why the index
        // uses j - 1.
        for (int j = 1; j <= 7; ++j) {
            expectTableEntry(t[2 * (j - 1)], std::cos(kPi * j / 128.0L), "cos", j);
            expectTableEntry(t[2 * (j - 1) + 1], std::sin(kPi * j / 128.0L), "sin", j);
        }
        // 56 complex entries: the step table ends where the inner plan begins.
        EXPECT_EQ(reinterpret_cast<uint8_t*>(inner) - reinterpret_cast<uint8_t*>(t), 112 * Api::e);
    }
    {  // N = 8192: 256 : 16 -> 16; block A row 0 e^(i pi j/64), block B rows (0, 0) and (0, 1).
        CallerSetup<Api> s(8192);
        auto* one = d4::at<d4::StageOnePlan>(s.block, d4::listGet(s.block, s.header()->stageOneList, 0));
        auto* sub = d4::at<d4::SubPlan>(s.block, d4::listGet(s.block, one->subPlans, 0));
        auto* step = d4::at<d4::RadixStepPlan>(s.block, d4::listGet(s.block, sub->radixSteps, 0));
        EXPECT_EQ(sub->subRadix, 16);
        EXPECT_EQ(step->rows, 8);
        T* t = tableOf<T>(s.block, step->table);
        // Block A comes first, with three complex entries in each of its 8 rows, so block B begins
        // 48 elements into the table.
        T* b = t + 2 * 3 * 8;
        for (int j = 1; j <= 3; ++j) {
            expectTableEntry(t[2 * (j - 1)], std::cos(kPi * j / 64.0L), "A cos", j);
            expectTableEntry(b[2 * (j - 1) + 1], std::sin(kPi * j / 256.0L), "B sin", j);
            // A row of block B takes 3 complex entries, or 6 elements, so index 6 is the start of
            // row (0, 1). Its angles are 33 times those of row (0, 0).
            expectTableEntry(b[6 + 2 * (j - 1)], std::cos(kPi * 33 * j / 256.0L), "B cos", j);
        }
    }
    {  // N = 131072: two levels; the inner temporary buffer lies before the outer one.
        CallerSetup<Api> s(131072);
        auto* one = d4::at<d4::StageOnePlan>(s.block, d4::listGet(s.block, s.header()->stageOneList, 0));
        auto* outer = d4::at<d4::SubPlan>(s.block, d4::listGet(s.block, one->subPlans, 0));
        auto* mid = d4::at<d4::InnerStageOnePlan>(s.block, d4::listGet(s.block, outer->innerStages, 0));
        auto* innerSub = d4::at<d4::SubPlan>(s.block, d4::listGet(s.block, mid->subPlans, 0));
        EXPECT_EQ(outer->transformSize, 4096);
        EXPECT_EQ(innerSub->transformSize, 128);
        // Checks that the buffers touch without overlapping: 128 elements of the inner one, 4096
        // of the outer one, then the work buffer.
        EXPECT_EQ(innerSub->tempBuffer + 128 * Api::e, outer->tempBuffer);
        EXPECT_EQ(outer->tempBuffer + 4096 * Api::e, s.header()->workBuffer);
    }
}

TEST(DCT4Setup, TableRowsAndPlanFields) {
    checkTables<Api32>();
    checkTables<Api64>();
}

// ---------------------------------------------------------------------------
// Each stage on its own: what stage one leaves in the work buffer for two
// impulses, and what stage two makes of a single value in the work buffer.

template <class Api>
void checkStages() {
    using T = typename Api::T;
    for (int32_t n = 64; n <= 8192; n *= 2) {
        CallerSetup<Api> s(n);
        d4::SetupHeader* h = s.header();
        // Here r is the radix, sz the points of each stage-one transform and m the number of
        // complex results kept from each. All r transforms together fill 2 * r * m = n elements.
        const int r = h->radix, m = n / (2 * r), sz = n / r;
        // Run leaves stage one's results in this buffer, so they can be read after the whole
        // transform has returned. Each further run overwrites them.
        T* work = d4::at<T>(s.block, h->workBuffer);
        std::vector<T> x(n, T(0)), y(n);
        // An impulse at 0 is a_0 of transform 0: Z_0[k] = 1 for every k.
        x[0] = 1;
        ASSERT_EQ(Api::run(x.data(), y.data(), s.setup), StatusOk);
        for (int i = 0; i < n; ++i) {
            // Results lie in rows of r elements, one column per transform, with the real parts for
            // k in row 2k and the imaginary parts in row 2k + 1. For n = 64 the ones are at 0, 16,
            // 32 and 48.
            bool one = i % (2 * r) == 0;
            EXPECT_EQ(work[i], one ? T(1) : T(0)) << n << " element " << i;
        }
        // An impulse at 2r - 1 is b_0 of transform 0: Z_0[k] = e^(-i pi (2k+1)/s).
        x[0] = 0;
        x[2 * r - 1] = 1;
        ASSERT_EQ(Api::run(x.data(), y.data(), s.setup), StatusOk);
        const long double tol = Api::e == 4 ? 1e-6L : 1e-15L;
        for (int k = 0; k < m; ++k) {
            for (int c = 0; c < r; ++c) {
                long double re = c ? 0 : std::cos(kPi * (2 * k + 1) / sz);
                long double im = c ? 0 : -std::sin(kPi * (2 * k + 1) / sz);
                // For n = 64 the impulse is at 15, and k = 0 gives cos(pi/8) = 0.9239 in element 0
                // and -sin(pi/8) = -0.3827 in element 8. The other columns stay zero.
                EXPECT_NEAR(work[c + r * 2 * k], re, tol) << n << " k " << k << " c " << c;
                EXPECT_NEAR(work[c + r * (2 * k + 1)], im, tol) << n << " k " << k << " c " << c;
            }
        }
        // Stage two of a work buffer holding only Re Z_c[k] = 1.
        const auto* two = d4::at<d4::StageTwoPlan>(s.block, d4::listGet(s.block, h->stageTwoList, 0));
        // The first and last corner of the work buffer and one place inside it; for n = 64 these
        // are (0, 0), (7, 3) and (5, 2).
        for (auto [c, k] : {std::pair<int, int>{0, 0}, {r - 1, m - 1}, {r / 2 + 1, m / 2}}) {
            std::vector<T> w(n, T(0));
            w[c + 2 * r * k] = 1;
            // Most expected outputs are zero, so the fill is nonzero to expose an output that
            // stage two never stored.
            std::vector<T> out(n, T(-7));
            d4::stageTwo<T>(s.block, two, w.data(), out.data());
            for (int i = 0; i < n; ++i) {
                // One k feeds every 2m-th output from k upwards and, mirrored, every 2m-th from
                // the end downwards. For n = 64 and k = 0 these are 0, 8, ..., 56 and 7, 15, ...,
                // 63, together 2r = 16 outputs. The two sets never meet because k is below m.
                bool inRow = i % (2 * m) == k || (n - 1 - i) % (2 * m) == k;
                long double want = 0;
                if (inRow) {
                    long long q = (2LL * c + 1) * (2LL * i + 1) % (8LL * n);
                    want = std::cos(kPi * q / (4.0L * n));
                }
                EXPECT_NEAR(out[i], want, tol * 4) << n << " c " << c << " k " << k << " output " << i;
            }
        }
    }
}

TEST(DCT4Stages, WorkBufferAfterStageOneAndStageTwoOfOneValue) {
    checkStages<Api32>();
    checkStages<Api64>();
}

// ---------------------------------------------------------------------------
// Exact values.

TEST(DCT4, LengthTwoGivesTheStoredConstants) {
    CallerSetup<Api32> s32(2);
    auto y32 = transform<Api32>(s32.setup, {1.0f, 0.0f});
    // Comparing for equality is possible because an impulse reduces every output to one stored
    // constant times 1 plus a zero, which rounds nothing.
    EXPECT_EQ(y32[0], 0.9238795042037964f);
    EXPECT_EQ(y32[1], 0.3826834261417389f);
    CallerSetup<Api64> s64(2);
    auto y64 = transform<Api64>(s64.setup, {1.0, 0.0});
    EXPECT_EQ(y64[0], 0.9238795325112867);
    EXPECT_EQ(y64[1], 0.3826834323650898);
    // The second column of the matrix is cos(3 pi / 8), equal to sin(pi / 8), and cos(9 pi / 8),
    // equal to -cos(pi / 8). This fixes the sign that the first impulse cannot show.
    auto z64 = transform<Api64>(s64.setup, {0.0, 1.0});
    EXPECT_EQ(z64[0], 0.3826834323650898);
    EXPECT_EQ(z64[1], -0.9238795325112867);
}

// ---------------------------------------------------------------------------
// Arrays: in place, overlapping, misaligned; nothing written outside them.

template <class Api>
void checkArrays() {
    using T = typename Api::T;
    for (int32_t n : allLengths()) {
        auto xf = randomFloats(n, 700 + n);
        std::vector<T> x(xf.begin(), xf.end());
        CallerSetup<Api> s(n);
        auto want = transform<Api>(s.setup, x);
        // Misaligned source and destination with guards.
        for (size_t m : {1, 3, 4, 6}) {
            // Source and destination get different offsets, 1 with 6, 3 with 4 and the reverse, so
            // that a shared alignment cannot hide a dependence on it.
            Guarded<T> src(n, m), dst(n, 7 - m);
            src.set(x);
            ASSERT_EQ(Api::run(src.data(), dst.data(), s.setup), StatusOk);
            EXPECT_TRUE(bitsEqual(dst.get(), want)) << n;
            EXPECT_TRUE(dst.guardsIntact()) << n;
            EXPECT_TRUE(bitsEqual(src.get(), x)) << n;
        }
        // In place, and overlapping by a few elements either way.
        for (int shift : {0, 1, -1, 3, -5}) {
            // Shifts of n or more would leave the arrays disjoint. Length 2 skips 3 and -5, and
            // length 4 skips just -5.
            if (std::abs(shift) >= n) continue;
            std::vector<T> buf(n + 10, T(0));
            // Five spare elements before the input and five behind it hold the output for every
            // shift from -5 to 3.
            T* in = buf.data() + 5;
            std::copy(x.begin(), x.end(), in);
            T* out = in + shift;
            ASSERT_EQ(Api::run(in, out, s.setup), StatusOk);
            // The bits match only if no input element is overwritten before it has been read. The
            // input itself is lost, so each shift starts from a fresh buffer.
            EXPECT_TRUE(bitsEqual(std::vector<T>(out, out + n), want)) << n << " shift " << shift;
        }
        // A second transform after a different one: nothing survives in the setup.
        transform<Api>(s.setup, std::vector<T>(n, T(1e30)));
        EXPECT_TRUE(bitsEqual(transform<Api>(s.setup, x), want)) << n;
    }
}

TEST(DCT4, InPlaceOverlappingAndMisalignedArrays) {
    checkArrays<Api32>();
    checkArrays<Api64>();
}

// ---------------------------------------------------------------------------
// Statuses and check order.

template <class Api>
void checkTransformStatuses(int32_t n) {
    using T = typename Api::T;
    CallerSetup<Api> s(n);
    Guarded<T> src(n), dst(n);
    std::vector<T> x(n, T(0.5));
    src.set(x);
    EXPECT_EQ(Api::run(nullptr, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(Api::run(src.data(), dst.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(Api::run(nullptr, dst.data(), s.setup), StatusNullPointer);
    EXPECT_EQ(Api::run(src.data(), nullptr, s.setup), StatusNullPointer);
    EXPECT_TRUE(dst.untouched());

    d4::SetupHeader* h = s.header();
    // Copied before any run succeeds, because a successful one writes the work buffer. Equality
    // after the loop then shows that the refused calls wrote nothing to the block or its guards.
    const std::vector<uint8_t> before = s.storage;
    // All lie outside the valid kinds 1 to 6; the last is what a header would hold in memory that
    // still has the fill pattern.
    for (int32_t kind : {0, 7, 8, -1, 100, INT32_MIN, INT32_MAX, static_cast<int32_t>(0xA5A5A5A5u)}) {
        int32_t saved = h->setupKind;
        h->setupKind = kind;
        EXPECT_EQ(Api::run(src.data(), dst.data(), s.setup), StatusBadSetup) << kind;
        h->setupKind = saved;
        EXPECT_TRUE(dst.untouched()) << kind;
    }
    EXPECT_TRUE(s.storage == before) << "the setup was written";
    // A zeroed header.
    std::vector<uint8_t> saved(reinterpret_cast<uint8_t*>(h), reinterpret_cast<uint8_t*>(h) + 64);
    // Clears the 64 bytes between the header and the first list, so the kind becomes 0. The copy
    // above is needed to put the header back for the final run.
    std::memset(h, 0, 64);
    EXPECT_EQ(Api::run(src.data(), dst.data(), s.setup), StatusBadSetup);
    EXPECT_TRUE(dst.untouched());
    std::memcpy(h, saved.data(), 64);
    // A run that succeeds after the header is restored shows that the refusals came from the
    // header alone and left the setup usable.
    EXPECT_EQ(Api::run(src.data(), dst.data(), s.setup), StatusOk);
    EXPECT_TRUE(dst.guardsIntact());
}

TEST(DCT4Status, TransformChecksInOrder) {
    for (int32_t n : {2, 16, 32, 64, 4096}) {
        checkTransformStatuses<Api32>(n);
        checkTransformStatuses<Api64>(n);
    }
    // Memory that merely holds garbage is no setup.
    std::vector<uint8_t> garbage(256, 0xA5);
    float fx[2] = {1, 2}, fy[2] = {0, 0};
    // The pointer goes 64 bytes in, as in a real block, so that header reads stay inside the 256
    // bytes.
    EXPECT_EQ(zdtkDCT4_32f(fx, fy, reinterpret_cast<DCT4Setup_32f*>(garbage.data() + 64)), StatusBadSetup);
    EXPECT_EQ(fy[0], 0.0f);
}

// A setup with tables and a work buffer is refused by the other precision's
// transform, which touches neither the setup nor the destination; the short
// lengths serve both precisions.
TEST(DCT4Status, OtherPrecisionSetup) {
    for (int32_t n : {64, 128, 4096, 8192}) {
        CallerSetup<Api32> s32(n);
        CallerSetup<Api64> s64(n);
        // Taken right after the initialisation; a refused call that had already begun stage one
        // would change the work buffer and be noticed.
        const auto before32 = s32.storage, before64 = s64.storage;
        Guarded<double> xd(n), yd(n);
        Guarded<float> xs(n), ys(n);
        xd.set(std::vector<double>(n, 1.0));
        xs.set(std::vector<float>(n, 1.0f));
        yd.fillPattern();
        ys.fillPattern();
        EXPECT_EQ(zdtkDCT4_64f(xd.data(), yd.data(), reinterpret_cast<DCT4Setup_64f*>(s32.setup)), StatusBadSetup);
        EXPECT_EQ(zdtkDCT4_32f(xs.data(), ys.data(), reinterpret_cast<DCT4Setup_32f*>(s64.setup)), StatusBadSetup);
        EXPECT_TRUE(yd.untouched());
        EXPECT_TRUE(ys.untouched());
        EXPECT_TRUE(s32.storage == before32);
        EXPECT_TRUE(s64.storage == before64);
    }
    // These setups have no tables or work buffer, so nothing in them depends on the element size,
    // and swapping them must not change a bit of the result.
    for (int32_t n : {2, 4, 8, 16, 32}) {
        auto xf = randomFloats(n, 800 + n);
        std::vector<double> x(xf.begin(), xf.end());
        CallerSetup<Api32> s32(n);
        CallerSetup<Api64> s64(n);
        auto want = transform<Api64>(s64.setup, x);
        EXPECT_TRUE(bitsEqual(transform<Api64>(reinterpret_cast<DCT4Setup_64f*>(s32.setup), x), want)) << n;
        auto want32 = transform<Api32>(s32.setup, xf);
        EXPECT_TRUE(bitsEqual(transform<Api32>(reinterpret_cast<DCT4Setup_32f*>(s64.setup), xf), want32)) << n;
    }
}

template <class Api>
void checkInitStatuses() {
    Guarded<uint8_t> block(4096);
    // An arbitrary address that is compared but never dereferenced. A failed initialisation must
    // leave the caller's pointer as it was, which null could not distinguish from being cleared.
    typename Api::Setup* sentinel = reinterpret_cast<typename Api::Setup*>(uintptr_t(0x1234));
    typename Api::Setup* out = sentinel;
    // Pointer to the setup pointer, then the block, then the length.
    EXPECT_EQ(Api::init(nullptr, 3, nullptr), StatusNullPointer);
    EXPECT_EQ(Api::init(nullptr, 64, block.data()), StatusNullPointer);
    EXPECT_EQ(Api::init(&out, 3, nullptr), StatusNullPointer);
    EXPECT_EQ(Api::init(&out, 64, nullptr), StatusNullPointer);
    for (int32_t n : refusedLengths()) {
        EXPECT_EQ(Api::init(&out, n, block.data()), StatusBadLength) << n;
        EXPECT_TRUE(block.untouched()) << "the block was written for length " << n;
    }
    // The longest length of each precision, as in kSizes. Doubling it gives a power of two that
    // fails through the size limit alone, at 2^28 for float and 2^27 for double.
    int32_t limit = Api::e == 4 ? (1 << 27) : (1 << 26);
    EXPECT_EQ(Api::init(&out, 2 * limit, block.data()), StatusBadLength);
    EXPECT_TRUE(block.untouched());
    EXPECT_EQ(out, sentinel);
    // The allocating initialisation: the pointer, then the length.
    EXPECT_EQ(Api::initAlloc(nullptr, 3), StatusNullPointer);
    EXPECT_EQ(Api::initAlloc(nullptr, 64), StatusNullPointer);
    for (int32_t n : refusedLengths()) EXPECT_EQ(Api::initAlloc(&out, n), StatusBadLength) << n;
    EXPECT_EQ(out, sentinel);
    // The release function: null, then a setup in caller memory, which it refuses.
    EXPECT_EQ(Api::release(nullptr), StatusNullPointer);
    for (int32_t n : {2, 64, 4096}) {
        CallerSetup<Api> s(n);
        const auto before = s.storage;
        EXPECT_EQ(Api::release(s.setup), StatusBadSetup) << n;
        // A refusal must come before anything is released, so that the caller's setup is still
        // whole afterwards.
        EXPECT_TRUE(s.storage == before) << n;
    }
}

TEST(DCT4Status, InitialisationAndReleaseChecksInOrder) {
    checkInitStatuses<Api32>();
    checkInitStatuses<Api64>();
}

// ---------------------------------------------------------------------------
// Two setups used from two threads at once give the bits of one at a time.

template <class Api>
std::vector<std::vector<typename Api::T>> runMany(typename Api::Setup* s, int32_t n, int count, unsigned seed) {
    using T = typename Api::T;
    std::vector<std::vector<T>> out;
    for (int i = 0; i < count; ++i) {
        // Each input comes from seed + i, so a second call with the same seed repeats the same
        // inputs and its results can be compared bit by bit.
        auto xf = randomFloats(n, seed + i);
        out.push_back(transform<Api>(s, std::vector<T>(xf.begin(), xf.end())));
    }
    return out;
}

TEST(DCT4, TwoSetupsInTwoThreads) {
    const int count = 40;
    for (int32_t n : {64, 8192}) {
        // One setup per thread, since the transform writes the work buffer inside it. Two are
        // double setups of the same length, which would show any state shared between setups of
        // one kind.
        CallerSetup<Api64> a(n);
        CallerSetup<Api32> b(n);
        CallerSetup<Api64> c(n);
        // The expected results are made before any thread starts, so they cannot be affected by
        // concurrent use.
        auto wantA = runMany<Api64>(a.setup, n, count, 1);
        auto wantB = runMany<Api32>(b.setup, n, count, 2);
        auto wantC = runMany<Api64>(c.setup, n, count, 3);
        std::vector<std::vector<double>> gotA, gotC;
        std::vector<std::vector<float>> gotB;
        std::thread ta([&] {
            // Floating-point control settings belong to a thread, so each one sets its own before
            // its first transform; otherwise its results could round differently from the expected
            // ones.
            callerPrecision();
            gotA = runMany<Api64>(a.setup, n, count, 1);
        });
        std::thread tb([&] {
            callerPrecision();
            gotB = runMany<Api32>(b.setup, n, count, 2);
        });
        std::thread tc([&] {
            callerPrecision();
            gotC = runMany<Api64>(c.setup, n, count, 3);
        });
        // All three are joined before the results are read: each vector is written by its own
        // thread without a lock.
        ta.join();
        tb.join();
        tc.join();
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(bitsEqual(gotA[i], wantA[i])) << n << " " << i;
            EXPECT_TRUE(bitsEqual(gotB[i], wantB[i])) << n << " " << i;
            EXPECT_TRUE(bitsEqual(gotC[i], wantC[i])) << n << " " << i;
        }
    }
}

// ---------------------------------------------------------------------------
// Operation and constant counts of every block, evaluated on a counting value
// type: real multiplications, real additions and subtractions, and distinct
// stored constants (magnitudes), against the figures of each block.

struct Tally {
    long muls = 0, adds = 0;
    std::set<double> constants;
};
// The operators below have no other place to count, so one tally serves all blocks. It is not
// synchronised, and the counted blocks must run on a single thread.
Tally gTally;

struct Counted {
    double v = 0;
    bool stored = true;  // a stored constant, made from its double value
    constexpr Counted() = default;
    // Implicit, so that a constant written as a double inside a block template turns into a stored
    // one. Inputs have to go through data() instead, or they would be counted as constants.
    constexpr Counted(double x) : v(x) {}
    static Counted data(double x) {
        Counted c(x);
        c.stored = false;
        return c;
    }
};
Counted operator+(Counted a, Counted b) {
    ++gTally.adds;
    return Counted::data(a.v + b.v);
}
Counted operator-(Counted a, Counted b) {
    ++gTally.adds;
    return Counted::data(a.v - b.v);
}
// A sign change is free: no count moves, and the result is data even when a stored constant was
// negated.
Counted operator-(Counted a) { return Counted::data(-a.v); }
Counted operator*(Counted a, Counted b) {
    ++gTally.muls;
    // Recorded by magnitude and in a set, so a constant used many times or with both signs counts
    // once. Constants in additions are not recorded.
    if (a.stored) gTally.constants.insert(std::fabs(a.v));
    if (b.stored) gTally.constants.insert(std::fabs(b.v));
    return Counted::data(a.v * b.v);
}

struct CountRow {
    const char* block;
    long muls, adds, constants;  // constants -1: not counted (table twiddles)
};

// Resets the global tally, runs the block and returns a copy, so the next row starts from zero.
template <class F>
Tally tally(F f) {
    gTally = Tally{};
    f();
    return gTally;
}

std::vector<Counted> countedData(int n) {
    std::vector<Counted> v;
    // The sum is made on plain doubles before the wrapping, so preparing inputs inside a counted
    // lambda adds nothing to the tally.
    for (int i = 0; i < n; ++i) v.push_back(Counted::data(0.25 + i));
    return v;
}

TEST(DCT4Counts, EveryBlockAgainstItsFigures) {
    using C = Counted;
    using Z = d4::Cx<C>;
    auto zs = [](int n) {
        std::vector<Z> z;
        for (int i = 0; i < n; ++i) z.push_back({C::data(i + 0.5), C::data(1.5 - i)});
        return z;
    };
    // Shared scratch for all rows. Values are overwritten from row to row, which does not matter
    // because only the operations are checked.
    std::vector<Z> leaf(64);
    std::vector<C> y(64);
    std::vector<C> out(8 * 64);
    // Kept as functions so that a block runs only inside tally. The figures fit together: a
    // stage-two row of radix 8 has 8 complex twiddle products of 4 multiplications and 2
    // additions, 32 and 16, and split 8 brings 40 and 72, which makes 72 and 88.
    const std::pair<CountRow, std::function<void()>> rows[] = {
        {{"kernel 2", 4, 2, 2}, [&] { d4::kernel2(countedData(2).data(), y.data()); }},
        {{"kernel 4", 8, 12, 5}, [&] { d4::kernel4(countedData(4).data(), y.data()); }},
        {{"kernel 8", 24, 32, 7}, [&] { d4::kernel8or16<C, 8>(countedData(8).data(), y.data()); }},
        {{"kernel 16", 64, 88, 17}, [&] { d4::kernel8or16<C, 16>(countedData(16).data(), y.data()); }},
        {{"kernel 32", 144, 216, 33}, [&] { d4::kernel32(countedData(32).data(), y.data()); }},
        {{"split 2", 2, 6, 1}, [&] { d4::conjugatePairSplit<C, 2>(zs(2).data(), leaf.data()); }},
        {{"split 4", 12, 24, 3}, [&] { d4::conjugatePairSplit<C, 4>(zs(4).data(), leaf.data()); }},
        {{"split 8", 40, 72, -1}, [&] { d4::conjugatePairSplit<C, 8>(zs(8).data(), leaf.data()); }},
        {{"split 16", 112, 192, -1}, [&] { d4::conjugatePairSplit<C, 16>(zs(16).data(), leaf.data()); }},
        {{"split4 8", 32, 68, -1}, [&] { d4::conjugatePairSplit4<C, 8>(zs(8).data(), leaf.data()); }},
        {{"split4 32", 224, 448, 31}, [&] { d4::conjugatePairSplit4<C, 32>(zs(32).data(), leaf.data()); }},
        {{"dft8", 4, 52, 1}, [&] { d4::dft8(zs(8).data(), leaf.data()); }},
        {{"folded 8", 12, 24, 3}, [&] { d4::foldedTransform<C, 8>(countedData(16).data(), 1, 0, 15, out.data(), 1, 1); }},
        {{"folded 16", 32, 68, 7}, [&] { d4::foldedTransform<C, 16>(countedData(32).data(), 1, 0, 31, out.data(), 1, 1); }},
        {{"folded 32", 96, 184, 15}, [&] { d4::foldedTransform<C, 32>(countedData(64).data(), 1, 0, 63, out.data(), 1, 1); }},
        {{"folded 64", 224, 448, 31},
         [&] { d4::foldedTransform<C, 64>(countedData(128).data(), 1, 0, 127, out.data(), 1, 1); }},
        // One row of stage two: its twiddles come from the table.
        {{"stage two row 8", 72, 88, 7},
         [&] { d4::stageTwoRows<C, 8>(countedData(16).data(), countedData(16).data(), y.data(), 1, 16); }},
        {{"stage two row 16", 176, 224, 15},
         [&] { d4::stageTwoRows<C, 16>(countedData(32).data(), countedData(32).data(), y.data(), 1, 32); }},
        {{"stage two row 32", 352, 512, 31},
         [&] { d4::stageTwoRows<C, 32>(countedData(64).data(), countedData(64).data(), y.data(), 1, 64); }},
    };
    for (const auto& [row, f] : rows) {
        Tally t = tally(f);
        EXPECT_EQ(t.muls, row.muls) << row.block;
        EXPECT_EQ(t.adds, row.adds) << row.block;
        if (row.constants >= 0) {
            EXPECT_EQ(static_cast<long>(t.constants.size()), row.constants) << row.block;
        }
    }
}

// One row of each radix step, on a step plan and table made in a block.
TEST(DCT4Counts, RadixStepRows) {
    using C = Counted;
    struct StepRow {
        int radix, inner;
        long muls, adds;
    };
    // For radix 8, seven complex twiddles take 28 multiplications and 14 additions, and dft8 takes
    // 4 and 52, which gives 32 and 66.
    for (const StepRow& r : {StepRow{8, 16, 32, 66}, StepRow{16, 16, 96, 176}, StepRow{32, 32, 224, 440}}) {
        // Zero-filled, so plan fields that are not set below read as 0.
        std::vector<uint8_t> block(64 + sizeof(d4::RadixStepPlan) + 64 * sizeof(C), 0);
        auto* p = reinterpret_cast<d4::RadixStepPlan*>(block.data() + 32);
        p->rows = 1;
        p->radix = r.radix;
        p->innerSize = r.inner;
        p->transformSize = r.radix * r.inner;
        p->outputStride = 1;
        // The plan starts at 32, so this offset, 128, leaves it 96 bytes. A larger plan would be
        // overwritten when the table is filled.
        p->table = 32 + 96;
        C* table = reinterpret_cast<C*>(block.data() + p->table);
        // Marked as data, so that table twiddles do not count among the stored constants.
        for (int i = 0; i < 64; ++i) table[i] = C::data(0.5 + i);
        auto temp = countedData(2 * r.radix);
        std::vector<C> out(2 * r.radix * r.inner);
        Tally t = tally([&] {
            // The radix is a template argument, so the run-time value has to select one of three
            // instantiations; exactly one of them runs per row.
            if (r.radix == 8) d4::subTwiddleStepR<C, 8>(block.data(), p, temp.data(), out.data(), 0);
            if (r.radix == 16) d4::subTwiddleStepR<C, 16>(block.data(), p, temp.data(), out.data(), 0);
            if (r.radix == 32) d4::subTwiddleStepR<C, 32>(block.data(), p, temp.data(), out.data(), 0);
        });
        EXPECT_EQ(t.muls, r.muls) << r.radix;
        EXPECT_EQ(t.adds, r.adds) << r.radix;
        EXPECT_EQ(t.constants.size(), r.radix == 16 ? 0u : 1u) << "only sqrt(1/2) is stored";
    }
}

}  // namespace
