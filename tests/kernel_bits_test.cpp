// The output bits of every fixed-length kernel of this build, on fixed inputs,
// under every flag.  The table below was recorded from the x86-64 build; the
// 32-bit build (x87 at the caller's 53-bit precision control) reproduces it.
// A kernel whose bits change fails here: the table changes only where a
// kernel's arithmetic is meant to change.
//
// Each row is {name, hash of flag 1, flag 2, flag 4, flag 8}, the hash being
// FNV-1a over the bytes of the whole destination.  Print the rows of this
// build with --gtest_also_run_disabled_tests --gtest_filter=KernelBits.DISABLED_*.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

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

// Inputs made by integer arithmetic: multiples of 2^-19 in [-1, 1), exact in
// both precisions.
double inputValue(size_t i) {
    return static_cast<double>(static_cast<int64_t>((i * 2654435761u + 12345u) % 1048576u) - 524288) / 524288.0;
}

template <class T>
uint64_t hashOf(const BuiltExport& e, Shape s, int flag) {
    std::vector<T> src(s.in), dst(s.out, T(-7));
    for (size_t i = 0; i < s.in; ++i) src[i] = static_cast<T>(inputValue(i));
    void* fn = symbol(e.name);
    Status st = e.family == Family::WHT ? reinterpret_cast<WithBuffer>(fn)(src.data(), dst.data(), flag, nullptr)
                                        : reinterpret_cast<Fixed>(fn)(src.data(), dst.data(), flag);
    EXPECT_EQ(st, StatusOk) << e.name << " flag " << flag;
    uint64_t h = 1469598103934665603ull;
    const auto* b = reinterpret_cast<const unsigned char*>(dst.data());
    for (size_t i = 0; i < dst.size() * sizeof(T); ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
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

TEST(KernelBits, DISABLED_PrintRows) {
    for (const auto& r : measured())
        std::printf("{\"%s\", {0x%016llxull, 0x%016llxull, 0x%016llxull, 0x%016llxull}},\n", r.name,
                    static_cast<unsigned long long>(r.flag[0]), static_cast<unsigned long long>(r.flag[1]),
                    static_cast<unsigned long long>(r.flag[2]), static_cast<unsigned long long>(r.flag[3]));
}

}  // namespace
