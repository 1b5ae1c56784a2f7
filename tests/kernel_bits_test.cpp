// The output bits of every fixed-length kernel of this build, on fixed
// pseudo-random inputs with full significands, under every flag.  The table below was recorded from the x86-64 build; the
// 32-bit build (x87 at the caller's 53-bit precision control) reproduces it.
// A kernel whose bits change fails here: the table changes only where a
// kernel's arithmetic is meant to change.
//
// Each row is {name, hash of flag 1, flag 2, flag 4, flag 8}, the hash being
// FNV-1a over the bytes of the whole destination.  The DCT-IV, whose
// transforms work through a setup, has its own rows (dct4_bits.inc, below).
// Print the rows of this build with --gtest_also_run_disabled_tests
// --gtest_filter=KernelBits.DISABLED_*.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dct4_api.h"
#include "harness.h"


using zdt::Family;
using zdt::test::BuiltExport;

namespace {

using Fixed = Status(ZDTK_CALL*)(const void*, void*, int32_t);
using WithBuffer = Status(ZDTK_CALL*)(const void*, void*, int32_t, void*);

void* symbol(const char* name) {
    return zdt::test::exportedSymbol(name);
}

// Element counts of source and destination (in reals) of a fixed-length kernel,
// or {0, 0} for an export that is not one.
struct Shape {
    size_t in = 0, out = 0;
};
Shape shapeOf(const BuiltExport& e) {
    if (e.length == 0) return {};
    const size_t n = static_cast<size_t>(e.length), ccs = 2 * (n / 2 + 1);
    switch (e.family) {
    case Family::DFTFwd_CToC:
    case Family::DFTInv_CToC: return {2 * n, 2 * n};
    case Family::DFTFwd_RToCCS: return {n, ccs};
    case Family::DFTFwd_RToPack:
    case Family::DFTFwd_RToPerm:
    case Family::DFTInv_PackToR:
    case Family::DFTInv_PermToR:
    case Family::Hartley: return {n, n};
    case Family::DFTInv_CCSToR: return {ccs, n};
    case Family::WHT: return {size_t{1} << n, size_t{1} << n};
    default: return {};
    }
}

// Pseudo-random inputs with full significands, made by integer arithmetic so
// that both builds see the same values: element i is +-m * 2^-(52 + e) with a
// 53-bit significand m (top bit set) and e = 0..3, so |x| lies in [1/8, 2).
// The single-precision kernels take each value rounded to float (24 bits).
// With every significand bit in play, changing the association of any sum of
// any kernel changes its outputs.
uint64_t splitMix(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
std::vector<double> inputValues(size_t count) {
    std::vector<double> v(count);
    uint64_t state = 0x5eed2026ull;
    for (auto& x : v) {
        const uint64_t r = splitMix(state);
        const double m = static_cast<double>((r & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52));
        const int e = static_cast<int>((r >> 52) & 3);
        x = std::ldexp((r >> 63) ? -m : m, -52 - e);
    }
    return v;
}

// FNV-1a over the bytes of an array.
uint64_t fnv1a(const void* data, size_t bytes) {
    uint64_t h = 1469598103934665603ull;
    const auto* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

template <class T>
uint64_t hashOf(const BuiltExport& e, Shape s, int flag) {
    const std::vector<double> values = inputValues(s.in);
    std::vector<T> src(values.begin(), values.end()), dst(s.out, T(-7));
    void* fn = symbol(e.name);
    Status st = e.family == Family::WHT ? reinterpret_cast<WithBuffer>(fn)(src.data(), dst.data(), flag, nullptr)
                                        : reinterpret_cast<Fixed>(fn)(src.data(), dst.data(), flag);
    EXPECT_EQ(st, StatusOk) << e.name << " flag " << flag;
    return fnv1a(dst.data(), dst.size() * sizeof(T));
}

struct Row {
    const char* name;
    uint64_t flag[4];
};

std::vector<Row> measured() {
    std::vector<Row> rows;
    for (const auto& e : zdt::test::builtExports()) {
        Shape s = shapeOf(e);
        if (s.in == 0) continue;
        Row r{e.name, {}};
        for (int i = 0; i < 4; ++i)
            r.flag[i] = e.single ? hashOf<float>(e, s, zdt::test::kFlags[i]) : hashOf<double>(e, s, zdt::test::kFlags[i]);
        rows.push_back(r);
    }
    return rows;
}

const Row kRecorded[] = {
#include "kernel_bits.inc"
};

TEST(KernelBits, EveryKernelGivesTheRecordedBits) {
    std::map<std::string, const Row*> want;
    for (const auto& r : kRecorded) want[r.name] = &r;
    size_t seen = 0;
    for (const auto& got : measured()) {
        auto it = want.find(got.name);
        if (it == want.end()) {
            ADD_FAILURE() << got.name << " has no recorded bits";
            continue;
        }
        ++seen;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(got.flag[i], it->second->flag[i]) << got.name << " flag " << zdt::test::kFlags[i];
    }
    // Every recorded kernel is still built.
    EXPECT_EQ(seen, want.size());
}

// ---------------------------------------------------------------------------
// The DCT-IV, a few lengths of every setup kind and stage-one arrangement in
// both precisions, on the same inputs: {precision in bits, length, hash of the
// destination}.  Each length runs through a setup in caller memory and through
// an allocated one, and both give the recorded bits.  The double-precision
// tables come from the platform's sin and cos, whose results differ in the last
// bit between the two builds for a few angles from length 128 on (sin(27 pi/512)
// is the first), so the 64f rows hold the lengths at which both builds agree:
// 2 to 64, 256, 512, 1024 and 4096.

struct Dct4Row {
    int precision;
    int32_t length;
    uint64_t bits;
};

const Dct4Row kDct4Recorded[] = {
#include "dct4_bits.inc"
};

template <class T>
using Dct4 = zdt::test::Dct4Api<T>;

// The hash of one transform through the given setup, into a guarded array.
template <class T>
uint64_t dct4Hash(typename Dct4<T>::Setup* setup, int32_t n) {
    const std::vector<double> values = inputValues(static_cast<size_t>(n));
    const std::vector<T> src(values.begin(), values.end());
    zdt::test::Guarded<T> dst(static_cast<size_t>(n), sizeof(T) / 2);
    EXPECT_EQ(Dct4<T>::run(src.data(), dst.data(), setup), StatusOk) << n;
    EXPECT_TRUE(dst.guardsIntact()) << n;
    const std::vector<T> y = dst.get();
    return fnv1a(y.data(), y.size() * sizeof(T));
}

// {caller memory, allocated} hashes of one length.
template <class T>
std::pair<uint64_t, uint64_t> dct4Hashes(int32_t n) {
    int32_t bytes = 0;
    EXPECT_EQ(Dct4<T>::getSize(n, &bytes), StatusOk) << n;
    std::vector<uint8_t> memory(static_cast<size_t>(bytes));
    typename Dct4<T>::Setup* inCaller = nullptr;
    typename Dct4<T>::Setup* allocated = nullptr;
    EXPECT_EQ(Dct4<T>::init(&inCaller, n, memory.data()), StatusOk) << n;
    EXPECT_EQ(Dct4<T>::initAlloc(&allocated, n), StatusOk) << n;
    if (!inCaller || !allocated) return {0, 0};
    const std::pair<uint64_t, uint64_t> h{dct4Hash<T>(inCaller, n), dct4Hash<T>(allocated, n)};
    EXPECT_EQ(Dct4<T>::release(allocated), StatusOk);
    return h;
}

uint64_t dct4Bits(int precision, int32_t n) {
    const auto h = precision == 32 ? dct4Hashes<float>(n) : dct4Hashes<double>(n);
    EXPECT_EQ(h.first, h.second) << "DCT-IV " << precision << "f " << n << ": caller memory and allocated differ";
    return h.first;
}

TEST(KernelBits, DCT4GivesTheRecordedBits) {
    for (const Dct4Row& r : kDct4Recorded)
        EXPECT_EQ(dct4Bits(r.precision, r.length), r.bits) << "DCT-IV " << r.precision << "f " << r.length;
}

TEST(KernelBits, DISABLED_PrintDCT4Rows) {
    for (int precision : {32, 64})
        for (int32_t n : {2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 131072})
            std::printf("{%d, %d, 0x%016llxull},\n", precision, n,
                        static_cast<unsigned long long>(dct4Bits(precision, n)));
}

TEST(KernelBits, DISABLED_PrintRows) {
    for (const auto& r : measured())
        std::printf("{\"%s\", {0x%016llxull, 0x%016llxull, 0x%016llxull, 0x%016llxull}},\n", r.name,
                    static_cast<unsigned long long>(r.flag[0]), static_cast<unsigned long long>(r.flag[1]),
                    static_cast<unsigned long long>(r.flag[2]), static_cast<unsigned long long>(r.flag[3]));
}

}  // namespace
