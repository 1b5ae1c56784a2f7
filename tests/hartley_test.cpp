// Hartley kernels: every built length, precision and flag against the
// long-double direct transform; the figures of the plans against the
// generator's manifest; the bit-equalities (flags 1 and 2, the single
// kernel as the double kernel's arithmetic rounded once); the transform
// applied twice; and the exact values of impulses, stored scale constants
// and the exact zeros of periodic inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "harness.h"


using zdt::Family;
using zdt::test::BuiltExport;

namespace {

using Fixed = Status(ZDTK_CALL*)(const void*, void*, int32_t);

void* hartleySymbol(const std::string& name) {
    return zdt::test::exportedSymbol(name);
}

struct HKernel {
    const BuiltExport* e;
    int n;
    bool single;
    Fixed fn;
    std::string name() const { return e->name; }
};

std::vector<HKernel> hartleyKernels() {
    std::vector<HKernel> out;
    for (const auto& e : zdt::test::builtExports())
        if (e.family == Family::Hartley && e.length != 0)
            out.push_back({&e, e.length, e.single, reinterpret_cast<Fixed>(hartleySymbol(e.name))});
    return out;
}

const HKernel* findHKernel(const std::vector<HKernel>& ks, int n, bool single) {
    for (const auto& k : ks)
        if (k.n == n && k.single == single) return &k;
    return nullptr;
}

// Runs a kernel on values held as doubles (floats for a single kernel).
std::vector<double> runH(const HKernel& k, const std::vector<double>& in, int flag, Status* status = nullptr) {
    const size_t n = static_cast<size_t>(k.n);
    std::vector<double> out(n);
    Status st;
    if (k.single) {
        std::vector<float> src(n), dst(n, -7.0f);
        for (size_t i = 0; i < n; ++i) src[i] = static_cast<float>(in[i]);
        st = k.fn(src.data(), dst.data(), flag);
        out.assign(dst.begin(), dst.end());
    } else {
        std::vector<double> dst(n, -7.0);
        st = k.fn(in.data(), dst.data(), flag);
        out = dst;
    }
    if (status) {
        *status = st;
    } else {
        EXPECT_EQ(st, StatusOk) << k.name() << " flag " << flag;
    }
    return out;
}

std::vector<double> inputFor(int n, unsigned seed, bool single) {
    auto v = zdt::test::randomReals(static_cast<size_t>(n), seed);
    if (single)
        for (auto& x : v) x = static_cast<float>(x);
    return v;
}

double storedScale(int n, bool single, int flag) {
    if (flag == ScaleNone) return 1.0;
    if (flag == ScaleSymmetric) {
        if (single) return static_cast<float>(1.0L / std::sqrt(static_cast<long double>(n)));
        volatile double root = std::sqrt(static_cast<double>(n));
        return 1.0 / root;
    }
    return single ? static_cast<double>(static_cast<float>(1.0 / n)) : 1.0 / n;
}

TEST(Hartley, EveryKernelAndFlagMatchesTheDirectTransform) {
    auto ks = hartleyKernels();
    ASSERT_FALSE(ks.empty());
    for (const auto& k : ks) {
        ASSERT_NE(k.fn, nullptr) << k.name();
        for (unsigned trial = 0; trial < 3; ++trial) {
            auto in = inputFor(k.n, 500u * k.n + trial, k.single);
            std::vector<long double> x(in.begin(), in.end());
            auto ref = zdt::test::referenceHartley(x);
            for (int flag : zdt::test::kFlags) {
                long double s = zdt::test::scaleOf(zdt::test::ScaleTable::Symmetric12, flag, k.n);
                std::vector<long double> want(ref);
                for (auto& v : want) v *= s;
                auto got = runH(k, in, flag);
                EXPECT_LT(zdt::test::maxRelativeError(got, want), k.single ? 2e-7L : 4e-15L)
                    << k.name() << " flag " << flag;
            }
        }
    }
}

TEST(Hartley, FiguresMatchTheManifest) {
    struct FigureRow {
        int n, multiplications, additions, constants;
    };
    const FigureRow kFigures[] = {
#include "hartley_figures.inc"
    };
    std::ifstream in(ZDT_MANIFEST);
    ASSERT_TRUE(in) << ZDT_MANIFEST;
    std::map<int, std::tuple<int, int, int>> manifest;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string fam;
        int n, m, a, c;
        if (ls >> fam >> n >> m >> a >> c && fam == "Hartley") manifest[n] = {m, a, c};
    }
    std::map<int, FigureRow> stated;
    for (const auto& r : kFigures) stated[r.n] = r;
    auto ks = hartleyKernels();
    for (const auto& k : ks) {
        auto it = manifest.find(k.n);
        ASSERT_NE(it, manifest.end()) << k.name() << " has no manifest line";
        auto st = stated.find(k.n);
        if (k.n > 48 && st == stated.end()) continue;  // the longer lengths state their figures elsewhere
        ASSERT_NE(st, stated.end()) << "no stated figures for length " << k.n;
        EXPECT_EQ(std::get<0>(it->second), st->second.multiplications) << k.name();
        EXPECT_EQ(std::get<1>(it->second), st->second.additions) << k.name();
        EXPECT_EQ(std::get<2>(it->second), st->second.constants) << k.name();
    }
    // Every manifest row belongs to a built kernel of both precisions.
    for (const auto& [n, fig] : manifest) {
        EXPECT_NE(findHKernel(ks, n, true), nullptr) << "length " << n;
        EXPECT_NE(findHKernel(ks, n, false), nullptr) << "length " << n;
    }
}

TEST(Hartley, FlagsOneAndTwoGiveTheSameBits) {
    for (const auto& k : hartleyKernels()) {
        auto in = inputFor(k.n, 77u * k.n, k.single);
        auto a = runH(k, in, ScaleForward), b = runH(k, in, ScaleInverse);
        EXPECT_TRUE(zdt::test::bitsEqual(a, b)) << k.name();
    }
}

// The single kernel performs the double kernel's operations on the same
// values and rounds once when it stores.
TEST(Hartley, SingleKernelIsTheDoubleArithmeticRoundedOnce) {
    auto ks = hartleyKernels();
    for (const auto& k : ks) {
        if (!k.single) continue;
        const HKernel* d = findHKernel(ks, k.n, false);
        ASSERT_NE(d, nullptr) << k.name();
        auto in = inputFor(k.n, 31u * k.n, true);
        auto got = runH(k, in, ScaleNone);
        auto wide = runH(*d, in, ScaleNone);
        for (auto& v : wide) v = static_cast<float>(v);
        EXPECT_TRUE(zdt::test::bitsEqual(got, wide)) << k.name();
    }
}

TEST(Hartley, TwiceRestoresTheInputUpToN) {
    for (const auto& k : hartleyKernels()) {
        auto in = inputFor(k.n, 901u * k.n, k.single);
        const long double tol = k.single ? 1e-6L : 1e-14L;
        auto twice = runH(k, runH(k, in, ScaleNone), ScaleNone);
        std::vector<long double> want(in.begin(), in.end());
        for (auto& v : want) v *= k.n;
        EXPECT_LT(zdt::test::maxRelativeError(twice, want), tol) << k.name() << " flag 8 twice";
        std::vector<long double> x(in.begin(), in.end());
        auto sym = runH(k, runH(k, in, ScaleSymmetric), ScaleSymmetric);
        EXPECT_LT(zdt::test::maxRelativeError(sym, x), tol) << k.name() << " flag 4 twice";
        auto fwdNone = runH(k, runH(k, in, ScaleForward), ScaleNone);
        EXPECT_LT(zdt::test::maxRelativeError(fwdNone, x), tol) << k.name() << " flags 1 then 8";
        auto noneInv = runH(k, runH(k, in, ScaleNone), ScaleInverse);
        EXPECT_LT(zdt::test::maxRelativeError(noneInv, x), tol) << k.name() << " flags 8 then 2";
    }
}

// An impulse at x[0] gives every output exactly the stored scale: this
// checks the stored 1/N and 1/sqrt(N) of every kernel bit for bit.
TEST(Hartley, ImpulseAtZeroGivesExactlyTheScale) {
    for (const auto& k : hartleyKernels()) {
        std::vector<double> in(k.n, 0.0);
        in[0] = 1.0;
        for (int flag : zdt::test::kFlags) {
            auto got = runH(k, in, flag);
            double s = storedScale(k.n, k.single, flag);
            for (int i = 0; i < k.n; ++i) EXPECT_EQ(got[i], s) << k.name() << " flag " << flag << " output " << i;
        }
    }
}

TEST(Hartley, StoredScaleValues) {
    struct Case {
        int n;
        bool single;
        int flag;
        double value;
    };
    const Case cases[] = {
        {2, false, ScaleSymmetric, 0.7071067811865475}, {2, true, ScaleSymmetric, 0.7071067690849304},
        {2, true, ScaleForward, 0.5},                   {3, false, ScaleSymmetric, 0.5773502691896258},
        {3, false, ScaleForward, 0.3333333333333333},   {3, true, ScaleSymmetric, 0.5773502588272095},
        {3, true, ScaleInverse, 0.3333333432674408},
    };
    auto ks = hartleyKernels();
    for (const auto& c : cases) {
        const HKernel* k = findHKernel(ks, c.n, c.single);
        if (!k) continue;
        std::vector<double> in(c.n, 0.0);
        in[0] = 1.0;
        auto got = runH(*k, in, c.flag);
        for (double v : got) EXPECT_EQ(v, c.value) << k->name() << " flag " << c.flag;
    }
}

// Inputs whose structure makes some outputs vanish exactly in the plans:
// constant inputs (lengths 2 to 4, 15, 16, 18, 20, 24, 25, 27, 30, 40 and 48)
// and periodic inputs (lengths 8, 10, 12, 20, 30, 40, 44 and 48).
TEST(Hartley, ExactZerosOfStructuredInputs) {
    struct Case {
        int n;
        int period;       // x[n] = sign * x[n + period]
        int sign;
        int zeroModulus;  // outputs k with (k % zeroModulus != 0) == zeroWhenNotMultiple vanish
        bool zeroWhenNotMultiple;
    };
    const Case cases[] = {
        {2, 1, 1, 2, true},  {3, 1, 1, 3, true},   {4, 1, 1, 4, true},  {8, 4, 1, 2, true},
        {8, 4, -1, 2, false}, {10, 5, 1, 2, true}, {12, 4, 1, 3, true}, {12, 3, 1, 4, true},
        {15, 1, 1, 15, true}, {16, 1, 1, 16, true}, {18, 1, 1, 18, true}, {20, 1, 1, 20, true},
        {20, 10, 1, 2, true}, {24, 1, 1, 24, true}, {25, 1, 1, 25, true}, {27, 1, 1, 27, true},
        {30, 1, 1, 30, true}, {40, 1, 1, 40, true}, {30, 15, 1, 2, true},  {40, 20, 1, 2, true},
        {44, 22, 1, 2, true}, {44, 22, -1, 2, false}, {48, 1, 1, 48, true}, {48, 24, 1, 2, true},
    };
    auto ks = hartleyKernels();
    for (const auto& c : cases)
        for (bool single : {false, true}) {
            const HKernel* k = findHKernel(ks, c.n, single);
            if (!k) continue;
            auto base = inputFor(c.period, 4000u + c.n * 10 + c.period, single);
            // Beyond length 4 the cosine sums of a constant cancel exactly for
            // the constant 1 (their products are then the stored constants).
            if (c.period == 1 && c.n > 4) base[0] = 1.0;
            std::vector<double> in(c.n);
            for (int i = 0; i < c.n; ++i) in[i] = ((i / c.period) % 2 && c.sign < 0 ? -1.0 : 1.0) * base[i % c.period];
            auto got = runH(*k, in, ScaleNone);
            for (int i = 0; i < c.n; ++i) {
                bool multiple = i % c.zeroModulus == 0;
                if (multiple != c.zeroWhenNotMultiple) {
                    EXPECT_EQ(got[i], 0.0) << k->name() << " period " << c.period << " output " << i;
                }
            }
        }
}

// Lengths whose plans form every sine sum from differences that vanish
// exactly for an even input x[n] = x[N - n]: H[k] = H[N - k] bit for bit.
TEST(Hartley, EvenInputGivesMirroredOutputsExactly) {
    auto ks = hartleyKernels();
    for (int n : {13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 28, 30, 31, 32, 37, 40, 41, 43, 46, 53, 57, 58})
        for (bool single : {false, true}) {
            const HKernel* k = findHKernel(ks, n, single);
            if (!k) continue;
            auto base = inputFor(n, 6100u + n, single);
            std::vector<double> in(n);
            for (int i = 0; i < n; ++i) in[i] = base[std::min(i, n - i)];
            auto got = runH(*k, in, ScaleNone);
            for (int i = 1; i < n; ++i) EXPECT_EQ(got[i], got[n - i]) << k->name() << " output " << i;
        }
}

// Lengths whose plans form every cosine sum from sums of partner values
// (x[n] and x[N - n], or their images in the first transform) that vanish
// exactly for an odd input x[N - n] = -x[n] (x[0] = 0): H[0] = 0 and
// H[N - k] = -H[k] bit for bit.
TEST(Hartley, OddInputGivesNegatedMirroredOutputsExactly) {
    auto ks = hartleyKernels();
    for (int n : {13, 17, 19, 23, 37, 41, 43, 46, 53, 57, 58})
        for (bool single : {false, true}) {
            const HKernel* k = findHKernel(ks, n, single);
            if (!k) continue;
            auto base = inputFor(n, 6150u + n, single);
            std::vector<double> in(n, 0.0);
            for (int i = 1; 2 * i < n; ++i) {
                in[i] = base[i];
                in[n - i] = -base[i];
            }
            auto got = runH(*k, in, ScaleNone);
            EXPECT_EQ(got[0], 0.0) << k->name();
            for (int i = 1; i < n; ++i) EXPECT_EQ(got[i], -got[n - i]) << k->name() << " output " << i;
        }
}

// An impulse at x[N/2] gives exactly s (-1)^k in lengths 14, 16, 18, 20, 22,
// 24, 26, 28, 30, 32, 34, 38, 40, 44, 46, 48 and 58.
TEST(Hartley, ImpulseAtHalfGivesAlternatingScale) {
    auto ks = hartleyKernels();
    for (int n : {14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 38, 40, 44, 46, 48, 58})
        for (bool single : {false, true}) {
            const HKernel* k = findHKernel(ks, n, single);
            if (!k) continue;
            std::vector<double> in(n, 0.0);
            in[n / 2] = 1.0;
            for (int flag : zdt::test::kFlags) {
                auto got = runH(*k, in, flag);
                double s = storedScale(n, single, flag);
                for (int i = 0; i < n; ++i) EXPECT_EQ(got[i], i % 2 ? -s : s) << k->name() << " output " << i;
            }
        }
}

// An input that vanishes outside class 0 of the first split (every stride-th
// sample from x[0]) gives outputs that repeat exactly with period N / stride:
// lengths 15, 25, 27, 33, 39, 44, 46, 48 and 57.
TEST(Hartley, ClassZeroInputRepeatsExactly) {
    auto ks = hartleyKernels();
    const int cases[][2] = {{15, 5},  {25, 5}, {27, 3},  {33, 3}, {33, 11}, {39, 3},
                            {39, 13}, {44, 4}, {44, 11}, {46, 2}, {48, 3}, {57, 3}};
    for (const auto& c : cases)
        for (bool single : {false, true}) {
            const int n = c[0], stride = c[1], period = n / stride;
            const HKernel* k = findHKernel(ks, n, single);
            if (!k) continue;
            auto base = inputFor(period, 6200u + n, single);
            std::vector<double> in(n, 0.0);
            for (int j = 0; j < period; ++j) in[stride * j] = base[j];
            auto got = runH(*k, in, ScaleNone);
            for (int i = period; i < n; ++i) EXPECT_EQ(got[i], got[i - period]) << k->name() << " output " << i;
        }
}

// Lengths 2p whose last stage is the 2-point butterfly of the halves' p-point
// transforms: an input only at the odd samples gives H[k + p] = -H[k]
// exactly (the even half adds an exact zero).
TEST(Hartley, OddSamplesOnlyGiveNegatedHalvesExactly) {
    auto ks = hartleyKernels();
    for (int n : {34, 46})
        for (bool single : {false, true}) {
            const HKernel* k = findHKernel(ks, n, single);
            if (!k) continue;
            const int p = n / 2;
            auto base = inputFor(n, 6300u + n, single);
            std::vector<double> in(n, 0.0);
            for (int i = 1; i < n; i += 2) in[i] = base[i];
            auto got = runH(*k, in, ScaleNone);
            for (int i = 0; i < p; ++i) EXPECT_EQ(got[i + p], -got[i]) << k->name() << " output " << i;
        }
}

}  // namespace
