// Real forward DFT kernels (CCS, Pack and Perm layouts): every built length,
// layout, precision and flag against the long-double direct transform; the
// exact facts of the plans (impulses, the signed zeros of the imaginary parts
// negated at the store, the CCS zeros, symmetric and half-periodic inputs,
// worked values); the bit equalities (the three layouts carry the same
// values, flags 2 and 8); the plan figures against the generator's manifest;
// and the round trip through the real inverse kernels where they are built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "harness.h"


using zdt::Family;
using zdt::test::cld;

namespace {

using Fixed = Status(ZDTK_CALL*)(const void*, void*, int32_t);

void* symbol(const std::string& name) {
    return zdt::test::exportedSymbol(name);
}

enum Layout { CCS = 0, Pack = 1, Perm = 2 };
const char* kInvStems[3] = {"zdtkDFTInv_CCSToR_", "zdtkDFTInv_PackToR_", "zdtkDFTInv_PermToR_"};
const char* kFamilies[3] = {"DFTFwd_RToCCS", "DFTFwd_RToPack", "DFTFwd_RToPerm"};

struct Kernel {
    int n;
    Layout layout;
    bool single;
    Fixed fn;
    std::string name;
};

std::vector<Kernel> realKernels() {
    std::vector<Kernel> out;
    for (const auto& e : zdt::test::builtExports()) {
        if (e.length == 0) continue;
        int l = e.family == Family::DFTFwd_RToCCS ? 0 : e.family == Family::DFTFwd_RToPack ? 1
              : e.family == Family::DFTFwd_RToPerm ? 2 : -1;
        if (l < 0) continue;
        out.push_back({e.length, static_cast<Layout>(l), e.single, reinterpret_cast<Fixed>(symbol(e.name)), e.name});
    }
    return out;
}

const Kernel* findKernel(const std::vector<Kernel>& ks, int n, Layout l, bool single) {
    for (const auto& k : ks)
        if (k.n == n && k.layout == l && k.single == single) return &k;
    return nullptr;
}

int destLength(int n, Layout l) { return l == CCS ? 2 * (n / 2 + 1) : n; }

// Element of the layout holding part `part` (0 Re, 1 Im) of X[k]; -1 where
// the layout does not store it.
int elementOf(Layout l, int n, int k, int part) {
    if (l == CCS) return 2 * k + part;
    if (part == 1 && (k == 0 || 2 * k == n)) return -1;
    if (k == 0) return 0;
    if (2 * k == n) return l == Pack ? n - 1 : 1;
    if (l == Perm && n % 2 == 0) return 2 * k + part;
    return 2 * k - 1 + part;
}

// A call on samples held as doubles (rounded to float for a single-precision
// kernel); the result as doubles, and its raw bytes.
struct Outcome {
    Status status;
    std::vector<double> out;
    std::vector<unsigned char> bytes;
};
Outcome run(const Kernel& k, const std::vector<double>& in, int flag) {
    const size_t m = static_cast<size_t>(destLength(k.n, k.layout));
    Outcome r;
    if (k.single) {
        std::vector<float> src(in.begin(), in.end()), dst(m, -7.0f);
        r.status = k.fn(src.data(), dst.data(), flag);
        r.out.assign(dst.begin(), dst.end());
        r.bytes.resize(4 * m);
        std::memcpy(r.bytes.data(), dst.data(), 4 * m);
    } else {
        std::vector<double> dst(m, -7.0);
        r.status = k.fn(in.data(), dst.data(), flag);
        r.out = dst;
        r.bytes.resize(8 * m);
        std::memcpy(r.bytes.data(), dst.data(), 8 * m);
    }
    return r;
}

// The value of part `part` of X[k] in a layout's output (0 for the parts that
// the layout does not store).
double partOf(const Kernel& k, const Outcome& r, int kk, int part) {
    int e = elementOf(k.layout, k.n, kk, part);
    return e < 0 ? 0.0 : r.out[e];
}

std::vector<double> randomInput(int n, unsigned seed, bool single) {
    auto v = zdt::test::randomReals(static_cast<size_t>(n), seed);
    if (single)
        for (auto& x : v) x = static_cast<float>(x);
    return v;
}

double asElement(double v, bool single) { return single ? static_cast<double>(static_cast<float>(v)) : v; }
bool isPositiveZero(double v) { return v == 0.0 && !std::signbit(v); }
bool isNegativeZero(double v) { return v == 0.0 && std::signbit(v); }

// The imaginary parts the plans negate at the store (the plan tables).
struct Negated {
    int n;
    std::vector<int> ks;
};
const Negated kNegated[] = {
#include "real_fwd_negated.inc"
};
const Negated* negatedOf(int n) {
    for (const auto& g : kNegated)
        if (g.n == n) return &g;
    return nullptr;
}

TEST(RealForwardDFT, EveryKernelLayoutAndFlagMatchesTheDirectTransform) {
    auto ks = realKernels();
    ASSERT_FALSE(ks.empty());
    for (const auto& k : ks) {
        ASSERT_NE(k.fn, nullptr) << k.name;
        for (unsigned trial = 0; trial < 3; ++trial) {
            auto in = randomInput(k.n, 500u * k.n + trial, k.single);
            auto ref = zdt::test::referenceRealDFT(std::vector<long double>(in.begin(), in.end()));
            for (int flag : zdt::test::kFlags) {
                Outcome r = run(k, in, flag);
                ASSERT_EQ(r.status, StatusOk) << k.name;
                long double s = zdt::test::scaleOf(zdt::test::ScaleTable::Forward, flag, k.n);
                std::vector<long double> want, got;
                std::vector<bool> seen(r.out.size(), false);
                for (int kk = 0; kk <= k.n / 2; ++kk)
                    for (int part = 0; part < 2; ++part) {
                        int e = elementOf(k.layout, k.n, kk, part);
                        if (e < 0) continue;
                        ASSERT_FALSE(seen[e]) << k.name;
                        seen[e] = true;
                        want.push_back((part ? ref[kk].imag() : ref[kk].real()) * s);
                        got.push_back(r.out[e]);
                    }
                for (size_t e = 0; e < seen.size(); ++e) EXPECT_TRUE(seen[e]) << k.name << " element " << e;
                // Single precision: the family's tolerance, relative to the
                // largest output.  An absolute 1e-6 for inputs in [-1, 1] (the
                // bound stated for lengths 54, 57 and 59) is tighter than the
                // last bit of a float output of size near N allows.
                EXPECT_LT(zdt::test::maxRelativeError(got, want), k.single ? 3e-7L : 4e-15L)
                    << k.name << " flag " << flag;
                if (k.layout == CCS) {
                    EXPECT_TRUE(isPositiveZero(r.out[1])) << k.name;
                    if (k.n % 2 == 0) { EXPECT_TRUE(isPositiveZero(r.out[k.n + 1])) << k.name; }
                }
            }
        }
    }
}

TEST(RealForwardDFT, FiguresMatchTheManifest) {
    struct Row {
        int n, m, a, c;
    };
    const Row rows[] = {
#include "real_fwd_figures.inc"
    };
    std::ifstream in(ZDT_MANIFEST);
    ASSERT_TRUE(in) << ZDT_MANIFEST;
    std::map<std::pair<std::string, int>, std::tuple<int, int, int>> manifest;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string fam;
        int n, m, a, c;
        if (ls >> fam >> n >> m >> a >> c) manifest[{fam, n}] = {m, a, c};
    }
    std::set<int> rowLengths;
    for (const auto& r : rows) {
        EXPECT_TRUE(rowLengths.insert(r.n).second) << "two rows of length " << r.n;
        for (const char* fam : kFamilies) {
            auto it = manifest.find({fam, r.n});
            if (it == manifest.end()) continue;  // length not built
            EXPECT_EQ(it->second, std::make_tuple(r.m, r.a, r.c)) << fam << " " << r.n;
        }
    }
    auto ks = realKernels();
    for (const auto& k : ks) {
        EXPECT_TRUE(rowLengths.count(k.n)) << k.name << " has no figures row";
        EXPECT_TRUE(manifest.count({kFamilies[k.layout], k.n})) << k.name << " has no manifest line";
    }
    // Every length that this engineer's plans build.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 11, 16, 32})
        for (const char* fam : kFamilies) EXPECT_EQ(manifest.count({fam, n}), 1u) << fam << " " << n << " not built";
}

TEST(RealForwardDFT, LayoutsCarryTheSameValues) {
    // Pack and Perm store the CCS kernel's values: bit for bit in double
    // precision and, where Pack and Perm are one function (odd N, N = 2), in
    // single precision too.
    auto ks = realKernels();
    for (const auto& k : ks) {
        if (k.layout == CCS) continue;
        const Kernel* c = findKernel(ks, k.n, CCS, k.single);
        const Kernel* pack = findKernel(ks, k.n, Pack, k.single);
        if (!c) continue;
        for (int flag : zdt::test::kFlags) {
            auto in = randomInput(k.n, 77u * k.n + flag, k.single);
            Outcome a = run(k, in, flag), b = run(*c, in, flag);
            for (int kk = 0; kk <= k.n / 2; ++kk)
                for (int part = 0; part < 2; ++part) {
                    int e = elementOf(k.layout, k.n, kk, part);
                    if (e < 0) continue;
                    if (k.single)
                        EXPECT_NEAR(a.out[e], b.out[2 * kk + part], 1e-6 * k.n) << k.name;
                    else
                        EXPECT_EQ(std::memcmp(&a.out[e], &b.out[2 * kk + part], 8), 0) << k.name << " X" << kk;
                }
            if (k.layout == Perm && pack && (k.n % 2 == 1 || k.n == 2)) {
                EXPECT_EQ(a.bytes, run(*pack, in, flag).bytes) << k.name;
            }
        }
    }
}

TEST(RealForwardDFT, FlagsThatMultiplyByOneGiveTheSameBits) {
    for (const auto& k : realKernels()) {
        auto in = randomInput(k.n, 91u * k.n, k.single);
        EXPECT_EQ(run(k, in, ScaleInverse).bytes, run(k, in, ScaleNone).bytes) << k.name;
    }
}

TEST(RealForwardDFT, ImpulseAtZeroGivesOnesAndTheSignedZerosOfThePlan) {
    // x[0] = 1: Re k = 1 exactly; an imaginary part is -0.0 exactly where the
    // plan negates it at the store and +0.0 everywhere else; under flags 1
    // and 4 the values are the stored scale constants.
    for (const auto& k : realKernels()) {
        const Negated* g = negatedOf(k.n);
        std::vector<double> in(k.n, 0.0);
        in[0] = 1.0;
        for (int flag : zdt::test::kFlags) {
            Outcome r = run(k, in, flag);
            ASSERT_EQ(r.status, StatusOk);
            double s = 1.0;
            if (flag == ScaleForward) s = k.single ? double(float(1.0 / k.n)) : 1.0 / k.n;
            if (flag == ScaleSymmetric) {
                volatile double root = std::sqrt(double(k.n));
                s = k.single ? double(float(1.0L / std::sqrt((long double)k.n))) : 1.0 / root;
            }
            for (int kk = 0; kk <= k.n / 2; ++kk) {
                EXPECT_EQ(partOf(k, r, kk, 0), s) << k.name << " Re " << kk << " flag " << flag;
                int e = elementOf(k.layout, k.n, kk, 1);
                if (e < 0 || kk == 0 || 2 * kk == k.n) continue;
                if (!g) continue;
                bool neg = std::find(g->ks.begin(), g->ks.end(), kk) != g->ks.end();
                EXPECT_TRUE(neg ? isNegativeZero(r.out[e]) : isPositiveZero(r.out[e]))
                    << k.name << " Im " << kk << " should be " << (neg ? "-0.0" : "+0.0");
            }
        }
    }
}

// The stored constants of the plans of lengths 3 to 8, 11, 16 and 32, with
// 0 and 1: every cos(2 pi k/N) and sin(2 pi k/N) of these lengths is one of
// them up to its sign.
const double kStoredConstants[] = {
    0.0, 1.0, 0.5, 0.8660254037844386,
    0.30901699437494745, 0.8090169943749475, 0.9510565162951535, 0.5877852522924731,
    0.6234898018587335, 0.2225209339563144, 0.9009688679024191, 0.7818314824680298, 0.9749279121818236,
    0.4338837391175581,
    0.8412535328311812, 0.41541501300188644, 0.14231483827328514, 0.6548607339452851, 0.9594929736144974,
    0.5406408174555976, 0.9096319953545183, 0.9898214418809327, 0.7557495743542583, 0.28173255684142967,
    0.7071067811865476, 0.9238795325112867, 0.3826834323650898, 0.9807852804032304, 0.19509032201612828,
    0.8314696123025452, 0.5555702330196022,
};
// The signed stored constant nearest to v.
double storedNear(double v) {
    double best = 0.0;
    for (double c : kStoredConstants)
        if (std::fabs(std::fabs(v) - c) < std::fabs(std::fabs(v) - best)) best = c;
    return v < 0 ? -best : best;
}

TEST(RealForwardDFT, ImpulseAtOneGivesTheStoredConstants) {
    // x[1] = 1: Re k = cos(2 pi k/N), Im k = -sin(2 pi k/N), each exactly the
    // stored constant (or 0, +-1); at N = 9 within one unit in the last place
    // of the direct value.
    for (const auto& k : realKernels()) {
        const bool exact = k.n == 2 || k.n == 3 || k.n == 4 || k.n == 5 || k.n == 6 || k.n == 7 || k.n == 8 ||
                           k.n == 11 || k.n == 16 || k.n == 32;
        if (!exact && k.n != 9) continue;
        std::vector<double> in(k.n, 0.0);
        in[1] = 1.0;
        Outcome r = run(k, in, ScaleNone);
        for (int kk = 0; kk <= k.n / 2; ++kk) {
            cld w = zdt::test::rootOfUnity(kk, k.n, -1);
            for (int part = 0; part < 2; ++part) {
                if (elementOf(k.layout, k.n, kk, part) < 0) continue;
                double direct = static_cast<double>(part ? w.imag() : w.real());
                double got = partOf(k, r, kk, part);
                if (exact) {
                    double want = storedNear(direct);
                    ASSERT_LT(std::fabs(want - direct), 1e-12) << k.name;
                    EXPECT_EQ(got, asElement(want, k.single)) << k.name << (part ? " Im " : " Re ") << kk;
                } else if (!k.single) {
                    // The doubles nearest cos(2 pi k/9) and -sin(2 pi k/9).
                    const double re9[5] = {1.0, 0.766044443118978, 0.17364817766693036, -0.5, -0.9396926207859084};
                    const double im9[5] = {0.0, -0.6427876096865394, -0.984807753012208, -0.8660254037844386,
                                           -0.3420201433256687};
                    double want = part ? im9[kk] : re9[kk];
                    EXPECT_LE(std::fabs(got - want), std::nextafter(std::fabs(want), 2.0) - std::fabs(want))
                        << k.name << (part ? " Im " : " Re ") << kk;
                }
            }
        }
    }
}

TEST(RealForwardDFT, SymmetricAndHalfPeriodicInputsGiveExactZeros) {
    auto ks = realKernels();
    // x[j] = x[N-j]: every imaginary part exactly zero in the direct prime lengths.
    for (int n : {3, 5, 7, 11})
        for (bool single : {false, true})
            for (Layout l : {CCS, Pack, Perm}) {
                const Kernel* k = findKernel(ks, n, l, single);
                if (!k) continue;
                auto in = randomInput(n, 13u * n, single);
                for (int j = 1; j < n; ++j) in[n - j] = in[j];
                Outcome r = run(*k, in, ScaleNone);
                for (int kk = 1; kk <= n / 2; ++kk) EXPECT_EQ(partOf(*k, r, kk, 1), 0.0) << k->name << " Im " << kk;
            }
    // The Rader lengths whose first transform begins with the mirror pairs
    // x[n] +- x[N-n]: an even input (x[j] = x[N-j]) gives every Im k exactly
    // zero, an odd input (x[0] = 0, x[j] = -x[N-j]) every Re k, under every flag.
    for (int n : {37, 43})
        for (bool single : {false, true})
            for (Layout l : {CCS, Pack, Perm}) {
                const Kernel* k = findKernel(ks, n, l, single);
                if (!k) continue;
                auto even = randomInput(n, 19u * n, single), odd = even;
                odd[0] = 0.0;
                for (int j = 1; j < n; ++j) {
                    even[n - j] = even[j];
                    if (2 * j < n) odd[n - j] = -odd[j];
                }
                for (int flag : zdt::test::kFlags) {
                    Outcome a = run(*k, even, flag), b = run(*k, odd, flag);
                    for (int kk = 0; kk <= n / 2; ++kk) {
                        if (kk > 0) {
                            EXPECT_EQ(partOf(*k, a, kk, 1), 0.0) << k->name << " even input, Im " << kk;
                        }
                        EXPECT_EQ(partOf(*k, b, kk, 0), 0.0) << k->name << " odd input, Re " << kk;
                    }
                }
            }
    // Radix-2 lengths: x[n] = x[n + N/2] gives zero odd outputs and even
    // outputs exactly twice those of length N/2; x[n] = -x[n + N/2] gives
    // zero even outputs.
    for (int n : {4, 8, 16, 32})
        for (bool single : {false, true}) {
            const Kernel* k = findKernel(ks, n, CCS, single);
            const Kernel* h = findKernel(ks, n / 2, CCS, single);
            if (!k) continue;
            auto half = randomInput(n / 2, 17u * n, single);
            std::vector<double> same(n), opposite(n);
            for (int i = 0; i < n / 2; ++i) {
                same[i] = same[i + n / 2] = half[i];
                opposite[i] = half[i];
                opposite[i + n / 2] = -half[i];
            }
            Outcome a = run(*k, same, ScaleNone), b = run(*k, opposite, ScaleNone);
            for (int kk = 1; kk < n / 2; kk += 2) {
                EXPECT_EQ(a.out[2 * kk], 0.0) << k->name;
                EXPECT_EQ(a.out[2 * kk + 1], 0.0) << k->name;
            }
            for (int kk = 0; kk <= n / 2; kk += 2) {
                EXPECT_EQ(b.out[2 * kk], 0.0) << k->name;
                EXPECT_EQ(b.out[2 * kk + 1], 0.0) << k->name;
            }
            if (!h || single) continue;
            Outcome c = run(*h, half, ScaleNone);
            for (int kk = 0; kk <= n / 4; ++kk) {
                EXPECT_EQ(a.out[4 * kk], 2 * c.out[2 * kk]) << k->name << " X" << 2 * kk;
                EXPECT_EQ(a.out[4 * kk + 1], 2 * c.out[2 * kk + 1]) << k->name << " X" << 2 * kk;
            }
        }
}

TEST(RealForwardDFT, TheRaderProductOfIndexZeroAloneGivesTheOutputs) {
    // N = 41, x[0] = 0 and every other sample 1: Re 0 = 40 s, Re k = -s and
    // Im k = 0 for k = 1..20; the whole of Re k comes from the product of
    // index 0 (x[0] - A[0]/40 = -1), every other product is zero.
    for (const auto& k : realKernels()) {
        if (k.n != 41) continue;
        std::vector<double> in(41, 1.0);
        in[0] = 0.0;
        for (int flag : zdt::test::kFlags) {
            Outcome r = run(k, in, flag);
            const double s = static_cast<double>(zdt::test::scaleOf(zdt::test::ScaleTable::Forward, flag, 41));
            const double tol = k.single ? 4e-6 : 1e-14;
            EXPECT_NEAR(partOf(k, r, 0, 0), 40 * s, 40 * tol) << k.name << " flag " << flag;
            for (int kk = 1; kk <= 20; ++kk) {
                EXPECT_NEAR(partOf(k, r, kk, 0), -s, tol) << k.name << " Re " << kk << " flag " << flag;
                EXPECT_NEAR(partOf(k, r, kk, 1), 0.0, tol) << k.name << " Im " << kk << " flag " << flag;
            }
        }
    }
}

TEST(RealForwardDFT, TheLegendreSymbolInputReachesOnlyTheLastRaderProduct) {
    // N = 47, 59 (N = 3 mod 4): x[0] = 0 and x[n] = (n | N), the Legendre
    // symbol, makes A[L] = N - 1 the only nonzero value of the first Rader
    // transform: Re k = 0 and Im k = -sqrt(N) s for the quadratic residues k,
    // +sqrt(N) s for the others.  (The single-precision check uses the
    // family's tolerance, not a bound tighter than single precision allows.)
    for (const auto& k : realKernels()) {
        if (k.n != 47 && k.n != 59) continue;
        std::vector<bool> residue(k.n, false);
        for (int j = 1; j < k.n; ++j) residue[(j * j) % k.n] = true;
        std::vector<double> in(k.n, 0.0);
        for (int j = 1; j < k.n; ++j) in[j] = residue[j] ? 1.0 : -1.0;
        for (int flag : zdt::test::kFlags) {
            Outcome r = run(k, in, flag);
            const double s = static_cast<double>(zdt::test::scaleOf(zdt::test::ScaleTable::Forward, flag, k.n));
            const double root = std::sqrt(double(k.n)), tol = (k.single ? 3e-7 : 4e-15) * root * k.n;
            EXPECT_NEAR(partOf(k, r, 0, 0), 0.0, tol) << k.name << " flag " << flag;
            for (int kk = 1; kk <= k.n / 2; ++kk) {
                EXPECT_NEAR(partOf(k, r, kk, 0), 0.0, tol) << k.name << " Re " << kk << " flag " << flag;
                EXPECT_NEAR(partOf(k, r, kk, 1), (residue[kk] ? -root : root) * s, tol)
                    << k.name << " Im " << kk << " flag " << flag;
            }
        }
    }
}

TEST(RealForwardDFT, WorkedValues) {
    auto ks = realKernels();
    struct Case {
        int n;
        Layout l;
        int flag;
        std::vector<double> x, want;
    };
    const Case cases[] = {
        {4, CCS, ScaleNone, {1, 2, 3, 4}, {10, 0, -2, 2, -2, 0}},
        {4, Pack, ScaleNone, {1, 2, 3, 4}, {10, -2, 2, -2}},
        {4, Perm, ScaleNone, {1, 2, 3, 4}, {10, -2, -2, 2}},
        {4, CCS, ScaleForward, {1, 2, 3, 4}, {2.5, 0, -0.5, 0.5, -0.5, 0}},
        {2, CCS, ScaleNone, {1, 2}, {3, 0, -1, 0}},
        {2, Pack, ScaleNone, {1, 2}, {3, -1}},
        {2, Perm, ScaleInverse, {3, 1}, {4, 2}},
        {2, Perm, ScaleNone, {3, 1}, {4, 2}},
        {2, Perm, ScaleForward, {3, 1}, {2, 1}},
        {3, CCS, ScaleNone, {1, 2, 3}, {6, 0, -1.5, 0.8660254037844386}},
    };
    for (const auto& c : cases)
        for (bool single : {false, true}) {
            const Kernel* k = findKernel(ks, c.n, c.l, single);
            if (!k) continue;
            Outcome r = run(*k, c.x, c.flag);
            for (size_t i = 0; i < c.want.size(); ++i)
                EXPECT_EQ(r.out[i], asElement(c.want[i], single)) << k->name << " element " << i;
        }
    // The scale constants of length 2 under flag 4: 1.0 / sqrt(2.0) in double
    // (one unit below the double nearest 1/sqrt(2)), the nearest float.
    for (bool single : {false, true})
        if (const Kernel* k = findKernel(ks, 2, CCS, single)) {
            Outcome r = run(*k, {1, 0}, ScaleSymmetric);
            EXPECT_EQ(r.out[0], single ? double(0.70710677f) : 0.7071067811865475) << k->name;
            EXPECT_EQ(r.out[2], single ? double(0.70710677f) : 0.7071067811865475) << k->name;
        }
    // N = 3 with flag 1: 2, 0, -0.5 and s3/3 (the product of the stored s3
    // and the stored 1/3, rounded once).
    if (const Kernel* k = findKernel(ks, 3, CCS, false)) {
        Outcome r = run(*k, {1, 2, 3}, ScaleForward);
        EXPECT_EQ(r.out[0], 6 * (1.0 / 3));
        EXPECT_EQ(r.out[2], -1.5 * (1.0 / 3));
        EXPECT_EQ(r.out[3], 0.8660254037844386 * (1.0 / 3));
    }
    // N = 5, x = 1..5: Pack = Perm = 15, -2.5, 2.5 cot(pi/5), -2.5, 2.5 cot(2 pi/5).
    for (Layout l : {Pack, Perm, CCS})
        if (const Kernel* k = findKernel(ks, 5, l, false)) {
            Outcome r = run(*k, {1, 2, 3, 4, 5}, ScaleNone);
            const double want[5] = {15, -2.5, double(2.5L / std::tan(zdt::test::kPi / 5)), -2.5, double(2.5L / std::tan(2 * zdt::test::kPi / 5))};
            for (int i = 0; i < 5; ++i) EXPECT_NEAR(r.out[i == 0 ? 0 : (l == CCS ? i + 1 : i)], want[i], 1e-14) << k->name;
        }
}

TEST(RealForwardDFT, CcsZerosAreStoredForAnyInput) {
    // Infinities and NaNs go through the arithmetic; the CCS zeros stay +0.0.
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& k : realKernels()) {
        if (k.layout != CCS) continue;
        std::vector<double> in(k.n, 1.0);
        in[0] = nan;
        if (k.n > 2) in[1] = inf;
        for (int flag : zdt::test::kFlags) {
            Outcome r = run(k, in, flag);
            ASSERT_EQ(r.status, StatusOk);
            EXPECT_TRUE(isPositiveZero(r.out[1])) << k.name;
            if (k.n % 2 == 0) { EXPECT_TRUE(isPositiveZero(r.out[k.n + 1])) << k.name; }
            EXPECT_TRUE(std::isnan(r.out[0])) << k.name;
        }
    }
}

TEST(RealForwardDFT, RoundTripThroughTheRealInverseRestoresTheSamples) {
    // With the same flag 1, 2 or 4 the inverse of the same layout restores
    // the samples (where the inverse kernel of the length is built).
    int checked = 0;
    for (const auto& k : realKernels()) {
        std::string inv = std::string(kInvStems[k.layout]) + std::to_string(k.n) + (k.single ? "_32f" : "_64f");
        if (!zdt::test::findExport(inv)) continue;
        auto fn = reinterpret_cast<Fixed>(symbol(inv));
        ASSERT_NE(fn, nullptr) << inv;
        auto in = randomInput(k.n, 3u * k.n + 1, k.single);
        for (int flag : {ScaleForward, ScaleInverse, ScaleSymmetric}) {
            Outcome f = run(k, in, flag);
            std::vector<double> back(k.n);
            Status st;
            if (k.single) {
                std::vector<float> src(f.out.begin(), f.out.end()), dst(k.n);
                st = fn(src.data(), dst.data(), flag);
                back.assign(dst.begin(), dst.end());
            } else {
                st = fn(f.out.data(), back.data(), flag);
            }
            ASSERT_EQ(st, StatusOk) << inv;
            for (int i = 0; i < k.n; ++i) EXPECT_NEAR(back[i], in[i], k.single ? 2e-6 : 1e-14) << inv << " flag " << flag;
            ++checked;
        }
    }
    if (checked == 0) GTEST_SKIP() << "no real inverse kernel built yet";
}

}  // namespace
