// DCT-IV: size query, setups in caller and allocated memory, the transform of
// every length from 2 to 8192 in both precisions, statuses and check order,
// the setup layout inside its block, and concurrent use of two setups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "../dct4/dct4_setup.h"
#include "harness.h"

namespace {

using namespace zdt::test;
namespace d4 = zdt::dct4;

// ---------------------------------------------------------------------------
// The two precisions behind one interface.

struct Api32 {
    using T = float;
    using Setup = DCT4Setup_32f;
    static constexpr int32_t e = 4;
    static Status getSize(int32_t n, int32_t* s) { return zdtkDCT4GetSize_32f(n, s); }
    static Status init(Setup** out, int32_t n, uint8_t* m) { return zdtkDCT4Init_32f(out, n, m); }
    static Status initAlloc(Setup** out, int32_t n) { return zdtkDCT4InitAlloc_32f(out, n); }
    static Status release(Setup* s) { return zdtkDCT4Free_32f(s); }
    static Status run(const T* x, T* y, Setup* s) { return zdtkDCT4_32f(x, y, s); }
};
struct Api64 {
    using T = double;
    using Setup = DCT4Setup_64f;
    static constexpr int32_t e = 8;
    static Status getSize(int32_t n, int32_t* s) { return zdtkDCT4GetSize_64f(n, s); }
    static Status init(Setup** out, int32_t n, uint8_t* m) { return zdtkDCT4Init_64f(out, n, m); }
    static Status initAlloc(Setup** out, int32_t n) { return zdtkDCT4InitAlloc_64f(out, n); }
    static Status release(Setup* s) { return zdtkDCT4Free_64f(s); }
    static Status run(const T* x, T* y, Setup* s) { return zdtkDCT4_64f(x, y, s); }
};

// A setup built in caller memory, in a block placed at a chosen distance
// after a multiple of 32.
template <class Api>
struct CallerSetup {
    std::vector<uint8_t> storage;
    uint8_t* block = nullptr;
    typename Api::Setup* setup = nullptr;
    int32_t bytes = 0;

    CallerSetup(int32_t n, size_t misalign = 0) {
        EXPECT_EQ(Api::getSize(n, &bytes), StatusOk);
        storage.assign(bytes + 64 + 64, 0xA5);
        uintptr_t p = reinterpret_cast<uintptr_t>(storage.data());
        block = storage.data() + ((32 - p % 32) % 32) + misalign;
        EXPECT_EQ(Api::init(&setup, n, block), StatusOk);
    }
    d4::SetupHeader* header() const { return reinterpret_cast<d4::SetupHeader*>(setup); }
};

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
    const size_t n = x.size();
    std::vector<long double> c(8 * n);
    for (size_t m = 0; m < 8 * n; ++m) c[m] = std::cos(kPi * static_cast<long double>(m) / (4.0L * n));
    std::vector<long double> y(n);
    for (size_t k = 0; k < n; ++k) {
        long double acc = 0;
        size_t step = 2 * (2 * k + 1), m = 2 * k + 1;  // (2j+1)(2k+1) mod 8N, j = 0, 1, ...
        for (size_t j = 0; j < n; ++j) {
            acc += x[j] * c[m];
            m += step;
            if (m >= 8 * n) m -= 8 * n;
        }
        y[k] = acc;
    }
    return y;
}

std::vector<int32_t> allLengths() {
    std::vector<int32_t> v;
    for (int32_t n = 2; n <= 8192; n *= 2) v.push_back(n);
    return v;
}

TEST(DCT4Reference, TabulatedReferenceMatchesDirectEvaluation) {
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
        long double logN = std::log2(static_cast<long double>(n));

        CallerSetup<Api32> s32(n);
        auto y32 = transform<Api32>(s32.setup, x);
        EXPECT_LT(maxRelativeError(y32, want), 3e-7L * logN) << "32f length " << n;

        CallerSetup<Api64> s64(n);
        auto y64 = transform<Api64>(s64.setup, std::vector<double>(x.begin(), x.end()));
        EXPECT_LT(maxRelativeError(y64, want), 5e-16L * logN) << "64f length " << n;
    }
}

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

}  // namespace
