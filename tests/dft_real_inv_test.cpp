// The real inverse DFT kernels (CCS, Pack and Perm layouts): every built
// kernel and flag against the long-double real inverse; the unread CCS zeros;
// the bit equalities between layouts, flags and precisions that hold by
// construction; exact values of the small lengths; a round trip through the
// real forward kernels where they exist; the plan figures against the
// generator's manifest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <tuple>

#include "harness.h"


using zdt::Family;
using zdt::test::cld;

namespace {

using Fixed = Status(ZDTK_CALL*)(const void*, void*, int32_t);

Fixed resolve(const std::string& name) {
    if (!zdt::test::findExport(name)) return nullptr;
    return reinterpret_cast<Fixed>(zdt::test::exportedSymbol(name));
}

enum Layout { CCS, Pack, Perm };
const char* kLayoutName[] = {"CCS", "Pack", "Perm"};
const int kFlags[] = {ScaleForward, ScaleInverse, ScaleSymmetric, ScaleNone};

std::string inverseName(Layout l, int n, bool single) {
    return std::string("zdtkDFTInv_") + kLayoutName[l] + "ToR_" + std::to_string(n) + (single ? "_32f" : "_64f");
}
std::string forwardName(Layout l, int n, bool single) {
    return std::string("zdtkDFTFwd_RTo") + kLayoutName[l] + "_" + std::to_string(n) + (single ? "_32f" : "_64f");
}

// The lengths whose real inverse kernels this build has.
std::vector<int> builtLengths() {
    std::vector<int> out;
    for (const auto& e : zdt::test::builtExports())
        if (e.family == Family::DFTInv_CCSToR && e.length != 0 && !e.single) out.push_back(e.length);
    return out;
}

size_t sourceCount(Layout l, int n) { return l == CCS ? 2 * (n / 2 + 1) : static_cast<size_t>(n); }

// Element index of Re k (part 0) or Im k (part 1) in a layout; -1 where the
// layout holds no such value.
int elementOf(Layout l, int n, int k, int part) {
    bool unpaired = k == 0 || 2 * k == n;
    if (l == CCS) return 2 * k + part;
    if (unpaired && part) return -1;
    if (l == Perm && n % 2 == 0) {
        if (k == 0) return 0;
        if (2 * k == n) return 1;
        return 2 * k + part;
    }
    if (k == 0) return 0;
    if (2 * k == n) return n - 1;
    return 2 * k - 1 + part;
}

// A half spectrum (Im 0 and Im N/2 zero) laid out in a layout, of type T.
template <class T>
std::vector<T> layoutArray(Layout l, int n, const std::vector<T>& re, const std::vector<T>& im) {
    std::vector<T> a(sourceCount(l, n), T(0));
    for (int k = 0; 2 * k <= n; ++k) {
        a[elementOf(l, n, k, 0)] = re[k];
        int e = elementOf(l, n, k, 1);
        if (e >= 0) a[e] = im[k];
    }
    return a;
}

template <class T>
std::vector<T> call(const std::string& name, const std::vector<T>& src, int n, int flag) {
    Fixed fn = resolve(name);
    EXPECT_NE(fn, nullptr) << name;
    std::vector<T> dst(n, T(-7));
    if (fn) {
        EXPECT_EQ(fn(src.data(), dst.data(), flag), StatusOk) << name << " flag " << flag;
    }
    return dst;
}

template <class T>
void randomSpectrum(int n, unsigned seed, std::vector<T>& re, std::vector<T>& im) {
    auto v = zdt::test::randomReals(static_cast<size_t>(n) + 2, seed);
    re.assign(n / 2 + 1, T(0));
    im.assign(n / 2 + 1, T(0));
    for (int k = 0; 2 * k <= n; ++k) {
        re[k] = static_cast<T>(v[2 * k]);
        if (k > 0 && 2 * k < n) im[k] = static_cast<T>(v[2 * k + 1]);
    }
}

template <class T>
void checkAgainstReference(int n) {
    const bool single = sizeof(T) == 4;
    std::vector<T> re, im;
    randomSpectrum(n, 1000u + static_cast<unsigned>(n), re, im);
    std::vector<cld> half(n / 2 + 1);
    for (int k = 0; 2 * k <= n; ++k) half[k] = cld(re[k], im[k]);
    const auto ref = zdt::test::referenceRealInverse(half, static_cast<size_t>(n));
    const long double tol = single ? 2e-6L : 1e-14L;
    for (Layout l : {CCS, Pack, Perm})
        for (int flag : kFlags) {
            const std::string name = inverseName(l, n, single);
            auto got = call(name, layoutArray(l, n, re, im), n, flag);
            long double s = zdt::test::scaleOf(zdt::test::ScaleTable::Inverse, flag, n);
            std::vector<long double> want(ref);
            for (auto& w : want) w *= s;
            EXPECT_LT(zdt::test::maxRelativeError(got, want), tol) << name << " flag " << flag;
        }
}

TEST(RealInverse, EveryKernelAndFlagAgainstTheReference) {
    ASSERT_FALSE(builtLengths().empty());
    for (int n : builtLengths()) {
        checkAgainstReference<double>(n);
        checkAgainstReference<float>(n);
    }
}

// Im 0 and (even N) Im N/2 of a CCS array are never read.
TEST(RealInverse, CcsZerosAreNotRead) {
    for (int n : builtLengths()) {
        std::vector<double> re, im;
        randomSpectrum(n, 77u + static_cast<unsigned>(n), re, im);
        auto clean = layoutArray(CCS, n, re, im);
        auto dirty = clean;
        dirty[1] = std::numeric_limits<double>::quiet_NaN();
        if (n % 2 == 0) dirty[n + 1] = 1e300;
        for (int flag : kFlags)
            EXPECT_TRUE(zdt::test::bitsEqual(call(inverseName(CCS, n, false), clean, n, flag),
                                             call(inverseName(CCS, n, false), dirty, n, flag)))
                << n << " flag " << flag;
        std::vector<float> cf(clean.begin(), clean.end()), df(dirty.begin(), dirty.end());
        EXPECT_TRUE(zdt::test::bitsEqual(call(inverseName(CCS, n, true), cf, n, ScaleNone),
                                         call(inverseName(CCS, n, true), df, n, ScaleNone)))
            << n;
    }
}

// The double-precision kernels of the three layouts perform the same
// operations (apart from the layout of its own at lengths 7, 20, 40, 49, 50),
// so the same spectrum gives the same bits; at length 2 and odd lengths the
// Pack and Perm kernels are one computation in both precisions.
TEST(RealInverse, LayoutsGiveTheSameBits) {
    for (int n : builtLengths()) {
        std::vector<double> re, im;
        randomSpectrum(n, 31u + static_cast<unsigned>(n), re, im);
        for (int flag : kFlags) {
            auto ccs = call(inverseName(CCS, n, false), layoutArray(CCS, n, re, im), n, flag);
            auto pack = call(inverseName(Pack, n, false), layoutArray(Pack, n, re, im), n, flag);
            auto perm = call(inverseName(Perm, n, false), layoutArray(Perm, n, re, im), n, flag);
            const bool packPerm = zdt::test::bitsEqual(pack, perm), ccsPerm = zdt::test::bitsEqual(ccs, perm);
            if (n == 7) {
                // The CCS kernel accumulates in its own order; Pack and Perm agree.
                EXPECT_TRUE(packPerm) << n << " flag " << flag;
                EXPECT_LT(zdt::test::maxRelativeError(ccs, perm), 1e-15L);
            } else if (n == 20) {
                // The Pack kernel associates two sums in its own order.
                EXPECT_TRUE(ccsPerm) << n << " flag " << flag;
                EXPECT_LT(zdt::test::maxRelativeError(pack, perm), 1e-15L);
            } else if (n == 49) {
                // Class 0 of the CCS kernel accumulates in the order of the CCS
                // length-7 kernel; Pack and Perm are one computation.
                EXPECT_TRUE(packPerm) << n << " flag " << flag;
                EXPECT_LT(zdt::test::maxRelativeError(ccs, perm), 1e-15L);
            } else if (n == 40 || n == 50) {
                // The Pack kernel forms two sums of one real 5-point class (40:
                // class 4, 50: the odd half's class 0) in its own order; they
                // reach only the outputs n not divisible by 5.
                EXPECT_TRUE(ccsPerm) << n << " flag " << flag;
                for (int j = 0; j < n; j += 5)
                    EXPECT_TRUE(zdt::test::bitsEqual(std::vector<double>{pack[j]}, std::vector<double>{perm[j]}))
                        << n << " x[" << j << "] flag " << flag;
                EXPECT_LT(zdt::test::maxRelativeError(pack, perm), 1e-15L);
            } else {
                EXPECT_TRUE(packPerm) << n << " Pack/Perm flag " << flag;
                EXPECT_TRUE(ccsPerm) << n << " CCS/Perm flag " << flag;
            }
        }
        if (n == 2 || n % 2) {
            std::vector<float> rf(re.begin(), re.end()), imf(im.begin(), im.end());
            auto a = layoutArray(Pack, n, rf, imf);
            EXPECT_TRUE(zdt::test::bitsEqual(call(inverseName(Pack, n, true), a, n, ScaleInverse),
                                             call(inverseName(Perm, n, true), a, n, ScaleInverse)))
                << n;
        }
    }
}

// Flags 1 and 8 give the same bits; in double precision, flags 2 and 4 are the
// flag-8 result multiplied by the stored 1/N and 1.0 / sqrt(N).
TEST(RealInverse, FlagsScaleAsTheirLastMultiplication) {
    for (int n : builtLengths())
        for (Layout l : {CCS, Pack, Perm}) {
            std::vector<double> re, im;
            randomSpectrum(n, 5u + static_cast<unsigned>(n), re, im);
            auto src = layoutArray(l, n, re, im);
            const std::string name = inverseName(l, n, false);
            auto none = call(name, src, n, ScaleNone);
            EXPECT_TRUE(zdt::test::bitsEqual(none, call(name, src, n, ScaleForward))) << name;
            std::vector<double> byN(none), bySqrt(none);
            const double invN = 1.0 / n, invSqrt = 1.0 / std::sqrt(static_cast<double>(n));
            for (auto& v : byN) v *= invN;
            for (auto& v : bySqrt) v *= invSqrt;
            EXPECT_TRUE(zdt::test::bitsEqual(byN, call(name, src, n, ScaleInverse))) << name;
            EXPECT_TRUE(zdt::test::bitsEqual(bySqrt, call(name, src, n, ScaleSymmetric))) << name;
            std::vector<float> rf(re.begin(), re.end()), imf(im.begin(), im.end());
            auto srcf = layoutArray(l, n, rf, imf);
            EXPECT_TRUE(zdt::test::bitsEqual(call(inverseName(l, n, true), srcf, n, ScaleNone),
                                             call(inverseName(l, n, true), srcf, n, ScaleForward)))
                << name;
        }
}

// Exact outputs: single spectrum values (Re 0 never doubled, a paired value
// doubled once, Re N/2 alternating) and the worked values of the small lengths.
struct ExactCase {
    int n;
    int k, part;  // the one nonzero spectrum value (value 1), or k = -1: Re 0 = 3, Re 1 = 1
    int flag;
    std::vector<double> want;
};

TEST(RealInverse, ExactValues) {
    const double r3 = 1.7320508075688772, h2 = 0.7071067811865475;
    const double c1_5 = 0.30901699437494745, c2_5 = 0.8090169943749475;
    const double s1_7 = 0.7818314824680298, s2_7 = 0.9749279121818236, s3_7 = 0.4338837391175581;
    const std::vector<ExactCase> cases = {
        {2, -1, 0, ScaleNone, {4, 2}},
        {2, -1, 0, ScaleForward, {4, 2}},
        {2, -1, 0, ScaleInverse, {2, 1}},
        {2, -1, 0, ScaleSymmetric, {4 * h2, 2 * h2}},
        {3, 1, 0, ScaleNone, {2, -1, -1}},
        {3, 1, 1, ScaleNone, {0, -r3, r3}},
        {3, 1, 1, ScaleInverse, {0, -r3 * (1.0 / 3), r3 * (1.0 / 3)}},
        {4, 1, 0, ScaleNone, {2, 0, -2, 0}},
        {4, 1, 1, ScaleNone, {0, -2, 0, 2}},
        {4, 2, 0, ScaleInverse, {0.25, -0.25, 0.25, -0.25}},
        {5, 1, 0, ScaleNone, {2, 2 * c1_5, -2 * c2_5, -2 * c2_5, 2 * c1_5}},
        {7, 2, 1, ScaleNone, {0, -2 * s2_7, 2 * s3_7, 2 * s1_7, -2 * s1_7, -2 * s3_7, 2 * s2_7}},
        {8, 4, 0, ScaleNone, {1, -1, 1, -1, 1, -1, 1, -1}},
        {8, 2, 1, ScaleNone, {0, -2, 0, 2, 0, -2, 0, 2}},
        {8, 0, 0, ScaleInverse, {0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125}},
        {16, 8, 0, ScaleNone, {1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1}},
        {16, 4, 0, ScaleNone, {2, 0, -2, 0, 2, 0, -2, 0, 2, 0, -2, 0, 2, 0, -2, 0}},
    };
    const auto built = builtLengths();
    for (const auto& c : cases) {
        if (std::find(built.begin(), built.end(), c.n) == built.end()) continue;
        std::vector<double> re(c.n / 2 + 1, 0.0), im(c.n / 2 + 1, 0.0);
        if (c.k < 0) {
            re[0] = 3;
            re[1] = 1;
        } else {
            (c.part ? im : re)[c.k] = 1;
        }
        for (Layout l : {CCS, Pack, Perm}) {
            auto got = call(inverseName(l, c.n, false), layoutArray(l, c.n, re, im), c.n, c.flag);
            EXPECT_TRUE(zdt::test::bitsEqual(got, c.want)) << inverseName(l, c.n, false) << " case k=" << c.k;
        }
    }
    // Only Re 0 = c gives c * s everywhere; Re N/2 = c gives (-1)^n c s.
    for (int n : built)
        for (Layout l : {CCS, Pack, Perm}) {
            std::vector<double> re(n / 2 + 1, 0.0), im(n / 2 + 1, 0.0);
            re[0] = 0.75;
            auto got = call(inverseName(l, n, false), layoutArray(l, n, re, im), n, ScaleNone);
            EXPECT_TRUE(zdt::test::bitsEqual(got, std::vector<double>(n, 0.75))) << inverseName(l, n, false);
            // The stored scale constants: 1/N and 1.0 / sqrt(N) in double, the
            // nearest floats in single precision.
            re[0] = 1;
            got = call(inverseName(l, n, false), layoutArray(l, n, re, im), n, ScaleInverse);
            EXPECT_TRUE(zdt::test::bitsEqual(got, std::vector<double>(n, 1.0 / n))) << inverseName(l, n, false);
            got = call(inverseName(l, n, false), layoutArray(l, n, re, im), n, ScaleSymmetric);
            EXPECT_TRUE(zdt::test::bitsEqual(got, std::vector<double>(n, 1.0 / std::sqrt(static_cast<double>(n)))))
                << inverseName(l, n, false);
            std::vector<float> ref(re.begin(), re.end()), imf(im.begin(), im.end());
            auto gotf = call(inverseName(l, n, true), layoutArray(l, n, ref, imf), n, ScaleInverse);
            EXPECT_TRUE(zdt::test::bitsEqual(gotf, std::vector<float>(n, static_cast<float>(1.0L / n))))
                << inverseName(l, n, true);
            gotf = call(inverseName(l, n, true), layoutArray(l, n, ref, imf), n, ScaleSymmetric);
            EXPECT_TRUE(zdt::test::bitsEqual(gotf, std::vector<float>(n, static_cast<float>(1.0L / std::sqrt(
                                                                               static_cast<long double>(n))))))
                << inverseName(l, n, true);
            if (n % 2) continue;
            re[0] = 0;
            re[n / 2] = 0.75;
            got = call(inverseName(l, n, false), layoutArray(l, n, re, im), n, ScaleNone);
            std::vector<double> alt(n);
            for (int j = 0; j < n; ++j) alt[j] = j % 2 ? -0.75 : 0.75;
            EXPECT_TRUE(zdt::test::bitsEqual(got, alt)) << inverseName(l, n, false);
        }
}

// Single spectrum values whose outputs are exact or repeat with a period,
// catching a wrong class, twiddle or folded read: `want` lists the exact
// outputs over one period (flag 8); an empty `want` asks that x[j] and
// x[j mod period] have the same bits.
struct PeriodicCase {
    int n, k, part, period;
    std::vector<double> want;
};

TEST(RealInverse, SingleValuesGiveExactOrPeriodicOutputs) {
    const double r3 = 1.7320508075688772;
    const std::vector<PeriodicCase> cases = {
        {36, 9, 0, 4, {2, 0, -2, 0}},
        {36, 9, 1, 4, {0, -2, 0, 2}},
        {39, 13, 0, 3, {2, -1, -1}},
        {39, 13, 1, 3, {0, -r3, r3}},
        {40, 10, 0, 4, {2, 0, -2, 0}},
        {42, 14, 0, 3, {2, -1, -1}},
        {42, 14, 1, 3, {0, -r3, r3}},
        {44, 11, 0, 4, {2, 0, -2, 0}},
        {44, 11, 1, 4, {0, -2, 0, 2}},
        {45, 15, 0, 3, {2, -1, -1}},
        {45, 15, 1, 3, {0, -r3, r3}},
        {48, 16, 0, 3, {2, -1, -1}},
        {49, 7, 0, 7, {}},
        {49, 14, 1, 7, {}},
        {50, 10, 0, 5, {}},
        {51, 17, 1, 3, {0, -r3, r3}},
        {51, 17, 0, 3, {2, -1, -1}},
        {52, 13, 0, 4, {2, 0, -2, 0}},
        {52, 13, 1, 4, {0, -2, 0, 2}},
        {54, 18, 0, 3, {2, -1, -1}},
        {54, 18, 1, 3, {0, -r3, r3}},
        {54, 9, 0, 6, {2, 1, -1, -2, -1, 1}},
        {54, 9, 1, 6, {0, -r3, -r3, 0, r3, r3}},
        {55, 11, 0, 5, {}},
        {55, 5, 0, 11, {}},
    };
    const auto built = builtLengths();
    for (const auto& c : cases) {
        if (std::find(built.begin(), built.end(), c.n) == built.end()) continue;
        std::vector<double> re(c.n / 2 + 1, 0.0), im(c.n / 2 + 1, 0.0);
        (c.part ? im : re)[c.k] = 1;
        for (Layout l : {CCS, Pack, Perm}) {
            auto got = call(inverseName(l, c.n, false), layoutArray(l, c.n, re, im), c.n, ScaleNone);
            for (int j = 0; j < c.n; ++j) {
                if (c.want.empty())
                    EXPECT_TRUE(zdt::test::bitsEqual(std::vector<double>{got[j]}, std::vector<double>{got[j % c.period]}))
                        << inverseName(l, c.n, false) << " k=" << c.k << " x[" << j << "]";
                else
                    EXPECT_EQ(got[j], c.want[j % c.period]) << inverseName(l, c.n, false) << " k=" << c.k << " x[" << j << "]";
            }
        }
    }
    // A spectrum of even indices only gives x[n + N/2] = x[n] at N = 50 (the odd
    // half is zero and every butterfly passes the even half to both outputs).
    if (std::find(built.begin(), built.end(), 50) != built.end()) {
        std::vector<double> re, im;
        randomSpectrum(50, 9u, re, im);
        for (int k = 1; k <= 25; k += 2) re[k] = im[k] = 0;
        for (Layout l : {CCS, Pack, Perm}) {
            auto got = call(inverseName(l, 50, false), layoutArray(l, 50, re, im), 50, ScaleInverse);
            EXPECT_TRUE(zdt::test::bitsEqual(std::vector<double>(got.begin(), got.begin() + 25),
                                             std::vector<double>(got.begin() + 25, got.end())))
                << inverseName(l, 50, false);
        }
    }
}

// The length-8 kernels give exact integers at the even outputs for small
// integer spectra (only the odd outputs involve sqrt(1/2)); length 4 is exact
// throughout.
TEST(RealInverse, SmallIntegersStayExact) {
    const auto built = builtLengths();
    for (int n : {4, 8}) {
        if (std::find(built.begin(), built.end(), n) == built.end()) continue;
        std::vector<double> re = {3, -2, 5, 1, 4}, im = {0, 7, -3, 2, 0};
        re.resize(n / 2 + 1);
        im.resize(n / 2 + 1);
        im[n / 2] = 0;
        std::vector<long double> want(n);
        for (int j = 0; j < n; ++j) {
            long double acc = re[0] + (j % 2 ? -re[n / 2] : re[n / 2]);
            for (int k = 1; 2 * k < n; ++k) {
                cld w = zdt::test::rootOfUnity(static_cast<long long>(j) * k, n, +1);
                acc += 2 * (re[k] * w.real() - im[k] * w.imag());
            }
            want[j] = std::round(acc);
        }
        for (Layout l : {CCS, Pack, Perm}) {
            auto got = call(inverseName(l, n, false), layoutArray(l, n, re, im), n, ScaleNone);
            for (int j = 0; j < n; j += (n == 8 ? 2 : 1)) EXPECT_EQ(got[j], static_cast<double>(want[j])) << n << " " << j;
        }
    }
}

// A forward real transform followed by the inverse with the same flag 1, 2 or
// 4 restores the samples, at every built length.
template <class T>
void roundTrip(int n) {
    const bool single = sizeof(T) == 4;
    auto v = zdt::test::randomReals(static_cast<size_t>(n), 4242u + static_cast<unsigned>(n));
    std::vector<T> x(v.begin(), v.end());
    // Where the forward kernel of the length is not built yet, the long-double
    // forward DFT with the forward scale of the flag, rounded to T, stands in.
    const auto X = zdt::test::referenceRealDFT(std::vector<long double>(x.begin(), x.end()));
    for (Layout l : {CCS, Pack, Perm}) {
        Fixed fwd = resolve(forwardName(l, n, single));
        for (int flag : {ScaleForward, ScaleInverse, ScaleSymmetric}) {
            std::vector<T> spec(sourceCount(l, n), T(0));
            if (fwd) {
                ASSERT_EQ(fwd(x.data(), spec.data(), flag), StatusOk);
            } else {
                const long double s = zdt::test::scaleOf(zdt::test::ScaleTable::Forward, flag, n);
                std::vector<T> re(n / 2 + 1), im(n / 2 + 1);
                for (int k = 0; 2 * k <= n; ++k) {
                    re[k] = static_cast<T>(X[k].real() * s);
                    im[k] = k == 0 || 2 * k == n ? T(0) : static_cast<T>(X[k].imag() * s);
                }
                spec = layoutArray(l, n, re, im);
            }
            auto back = call(inverseName(l, n, single), spec, n, flag);
            std::vector<long double> want(x.begin(), x.end());
            EXPECT_LT(zdt::test::maxRelativeError(back, want), single ? 5e-6L : 2e-14L)
                << forwardName(l, n, single) << " flag " << flag;
        }
    }
}

TEST(RealInverse, RoundTripWithTheForwardKernels) {
    for (int n : builtLengths()) {
        roundTrip<double>(n);
        roundTrip<float>(n);
    }
}

// Figures of every built length against the manifest, from the rows copied
// from the plan table.
struct FigureRow {
    int n, multiplications, additions, constants, doublings;
};
const FigureRow kFigures[] = {
#include "real_inv_figures.inc"
};

TEST(RealInverse, FiguresMatchThePlanTable) {
    std::ifstream in(ZDT_MANIFEST);
    ASSERT_TRUE(in) << ZDT_MANIFEST;
    std::map<std::pair<std::string, int>, std::tuple<int, int, int, int>> manifest;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string fam;
        int n, m, a, c, d;
        if (ls >> fam >> n >> m >> a >> c >> d) manifest[{fam, n}] = {m, a, c, d};
    }
    std::map<int, FigureRow> stated;
    for (const auto& r : kFigures) {
        EXPECT_EQ(stated.count(r.n), 0u) << "two rows for length " << r.n;
        stated[r.n] = r;
    }
    for (int n : builtLengths()) {
        auto st = stated.find(n);
        ASSERT_NE(st, stated.end()) << "no stated figures for length " << n;
        for (const char* fam : {"DFTInv_CCSToR", "DFTInv_PackToR", "DFTInv_PermToR"}) {
            auto it = manifest.find({fam, n});
            ASSERT_NE(it, manifest.end()) << fam << " " << n << " has no manifest line";
            EXPECT_EQ(std::get<0>(it->second), st->second.multiplications) << fam << " " << n;
            EXPECT_EQ(std::get<1>(it->second), st->second.additions) << fam << " " << n;
            EXPECT_EQ(std::get<2>(it->second), st->second.constants) << fam << " " << n;
            EXPECT_EQ(std::get<3>(it->second), st->second.doublings) << fam << " " << n;
        }
    }
    for (const auto& [n, row] : stated)
        for (bool single : {false, true})
            for (Layout l : {CCS, Pack, Perm})
                EXPECT_NE(zdt::test::findExport(inverseName(l, n, single)), nullptr) << "length " << n << " not built";
}

// Symmetries of the longer plans that hold exactly: each named spectrum
// (every other value zero) gives outputs with x[n + shift] = sign * x[n], and
// a single value with exact outputs.  62: the even-indexed values feed only
// the even 31-point part (x[n + 31] = x[n]); 64: the values of k = 2 mod 4
// only the pair-split odd part of level 32 (x[n + 16] = -x[n]).
struct PeriodCase {
    int n;
    int kStep, kFirst;  // Re k and Im k for k = kFirst, kFirst + kStep, ... < n/2 (and Re 0, Re n/2 when listed)
    bool withRe0;
    int shift, sign;
};

TEST(RealInverse, PeriodsOfSubSpectra) {
    const PeriodCase cases[] = {{62, 2, 2, true, 31, +1}, {64, 4, 2, false, 16, -1}, {60, 4, 4, true, 15, +1},
                                {58, 2, 2, true, 29, +1}};
    const auto built = builtLengths();
    for (const auto& c : cases) {
        if (std::find(built.begin(), built.end(), c.n) == built.end()) continue;
        std::vector<double> re, im;
        randomSpectrum(c.n, 991u + static_cast<unsigned>(c.n), re, im);
        std::vector<double> r2(re.size(), 0.0), i2(im.size(), 0.0);
        if (c.withRe0) r2[0] = re[0];
        for (int k = c.kFirst; 2 * k < c.n; k += c.kStep) {
            r2[k] = re[k];
            i2[k] = im[k];
        }
        for (Layout l : {CCS, Pack, Perm})
            for (bool single : {false, true}) {
                std::vector<double> got;
                if (single) {
                    std::vector<float> rf(r2.begin(), r2.end()), imf(i2.begin(), i2.end());
                    auto g = call(inverseName(l, c.n, true), layoutArray(l, c.n, rf, imf), c.n, ScaleNone);
                    got.assign(g.begin(), g.end());
                } else {
                    got = call(inverseName(l, c.n, false), layoutArray(l, c.n, r2, i2), c.n, ScaleNone);
                }
                for (int j = 0; j + c.shift < c.n; ++j)
                    EXPECT_EQ(got[j + c.shift], c.sign * got[j]) << inverseName(l, c.n, single) << " n = " << j;
            }
    }
}

// Single spectrum values whose outputs are exact: Re N/4 alone gives 2, 0, -2, 0;
// at 63 Re 21 gives 2 and -1 and Im 21 (read undoubled into the stored sqrt(3))
// gives 0, -sqrt(3), +sqrt(3) with period 3; at 57 Im 19 likewise.
TEST(RealInverse, ExactValuesOfTheLongerPlans) {
    const double r3 = 1.7320508075688772;
    struct Case {
        int n, k, part;
        std::vector<double> period;
    };
    const Case cases[] = {{60, 15, 0, {2, 0, -2, 0}}, {64, 16, 0, {2, 0, -2, 0}}, {56, 14, 0, {2, 0, -2, 0}},
                          {63, 21, 0, {2, -1, -1}},    {63, 21, 1, {0, -r3, r3}},  {57, 19, 1, {0, -r3, r3}},
                          {57, 19, 0, {2, -1, -1}}};
    const auto built = builtLengths();
    for (const auto& c : cases) {
        if (std::find(built.begin(), built.end(), c.n) == built.end()) continue;
        std::vector<double> re(c.n / 2 + 1, 0.0), im(c.n / 2 + 1, 0.0);
        (c.part ? im : re)[c.k] = 1;
        std::vector<double> want(c.n);
        for (int j = 0; j < c.n; ++j) want[j] = c.period[j % c.period.size()];
        for (Layout l : {CCS, Pack, Perm}) {
            auto got = call(inverseName(l, c.n, false), layoutArray(l, c.n, re, im), c.n, ScaleNone);
            for (int j = 0; j < c.n; ++j) EXPECT_EQ(got[j], want[j]) << inverseName(l, c.n, false) << " k " << c.k << " n " << j;
        }
    }
}

// Length 47: the two halves of the first transform (real parts, imaginary
// parts) stay apart until the output butterflies of the second, whose pair l,
// l + 23 lands on x[j], x[47 - j]: real parts alone give x[47 - n] = x[n] and
// imaginary parts alone x[47 - n] = -x[n] with x[0] = 0, bit for bit.
TEST(RealInverse, Length47HalvesMeetOnlyInTheLastButterflies) {
    const auto built = builtLengths();
    if (std::find(built.begin(), built.end(), 47) == built.end()) return;
    std::vector<double> re, im;
    randomSpectrum(47, 4747u, re, im);
    const std::vector<double> zero(re.size(), 0.0);
    for (Layout l : {CCS, Pack, Perm})
        for (bool single : {false, true})
            for (int part = 0; part < 2; ++part) {
                const std::vector<double>& r = part ? zero : re;
                const std::vector<double>& i = part ? im : zero;
                std::vector<double> got;
                if (single) {
                    std::vector<float> rf(r.begin(), r.end()), imf(i.begin(), i.end());
                    auto g = call(inverseName(l, 47, true), layoutArray(l, 47, rf, imf), 47, ScaleNone);
                    got.assign(g.begin(), g.end());
                } else {
                    got = call(inverseName(l, 47, false), layoutArray(l, 47, r, i), 47, ScaleNone);
                }
                if (part) { EXPECT_EQ(got[0], 0.0) << inverseName(l, 47, single); }
                for (int n = 1; n < 47; ++n)
                    EXPECT_EQ(got[47 - n], part ? -got[n] : got[n]) << inverseName(l, 47, single) << " n = " << n;
            }
}

// In place, a CCS array holds the longer input: the outputs fill elements
// 0..N-1 and the elements N and above keep the values they held.
TEST(RealInverse, CcsInPlaceKeepsTheTail) {
    for (int n : builtLengths())
        for (bool single : {false, true}) {
            std::vector<double> re, im;
            randomSpectrum(n, 613u + static_cast<unsigned>(n), re, im);
            auto a = layoutArray(CCS, n, re, im);
            a[1] = 0.25;
            if (n % 2 == 0) a[n + 1] = -0.5;
            const std::string name = inverseName(CCS, n, single);
            Fixed fn = resolve(name);
            ASSERT_NE(fn, nullptr) << name;
            if (single) {
                std::vector<float> f(a.begin(), a.end()), before = f;
                ASSERT_EQ(fn(f.data(), f.data(), ScaleNone), StatusOk);
                for (size_t j = n; j < f.size(); ++j) EXPECT_EQ(f[j], before[j]) << name << " element " << j;
            } else {
                std::vector<double> before = a;
                ASSERT_EQ(fn(a.data(), a.data(), ScaleNone), StatusOk);
                for (size_t j = n; j < a.size(); ++j) EXPECT_EQ(a[j], before[j]) << name << " element " << j;
            }
        }
}

}  // namespace
