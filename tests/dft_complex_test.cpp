// Complex DFT kernels: every built length, direction, precision and flag
// against the long-double direct transform; the exact facts of the plans
// (impulses, exact zeros, stored constants reaching the outputs); the
// bit-equalities (inverse = exchanged forward, flags 2 and 8, length
// entries, in place and any overlap); the error statuses with nothing
// written; and the plan figures against the generator's manifest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "harness.h"


using zdt::Family;
using zdt::test::BuiltExport;
using zdt::test::cld;
using zdt::test::Guarded;

namespace {

using Fixed = Status(ZDTK_CALL*)(const void*, void*, int32_t);
using Entry = Status(ZDTK_CALL*)(const void*, void*, int32_t, int32_t);

// The address comes back untyped, so the caller must cast it to the right signature: Fixed for a
// kernel of one length, Entry for an export that takes the length as its third argument.
void* symbol(const std::string& name) {
    return zdt::test::exportedSymbol(name);
}

// One complex kernel of this build.
struct Kernel {
    // Borrowed, not owned: complexKernels stores the address of an element of the list that
    // builtExports() returns, so that list must outlive the Kernel.
    const BuiltExport* e;
    int n;
    bool inverse;
    bool single;
    Fixed fn;
    std::string name() const { return e->name; }
};

// Exports with length 0 are left out because the tests size their buffers from n and call through
// Fixed, which carries no length. Kernel::n is therefore never 0 here.
std::vector<Kernel> complexKernels() {
    std::vector<Kernel> out;
    for (const auto& e : zdt::test::builtExports())
        if ((e.family == Family::DFTFwd_CToC || e.family == Family::DFTInv_CToC) && e.length != 0)
            out.push_back({&e, e.length, e.family == Family::DFTInv_CToC, e.single,
                           reinterpret_cast<Fixed>(symbol(e.name))});
    return out;
}

// Returns null when this build lacks the combination; callers either skip the case or assert. The
// pointer refers into ks, so the vector must stay alive and unchanged while it is used.
const Kernel* findKernel(const std::vector<Kernel>& ks, int n, bool inverse, bool single) {
    for (const auto& k : ks)
        if (k.n == n && k.inverse == inverse && k.single == single) return &k;
    return nullptr;
}

// Runs a kernel on interleaved parts (re, im, re, im, ...) held as doubles;
// single-precision kernels get and give floats.
struct Outcome {
    Status status;
    // Single-precision results are widened to double, which is exact, so bytesOf can later narrow
    // them back to the very floats the kernel wrote.
    std::vector<double> out;
};
// Calls the kernel out of place with separate buffers. The input must hold at least 2n values,
// real and imaginary parts alternating.
Outcome run(const Kernel& k, const std::vector<double>& in, int flag) {
    const size_t m = 2 * static_cast<size_t>(k.n);
    Outcome r;
    if (k.single) {
        // The -7 fill makes an output the kernel never stored stand out. A zero fill would hide
        // it, since many tests here expect exact zeros.
        std::vector<float> src(m), dst(m, -7.0f);
        for (size_t i = 0; i < m; ++i) src[i] = static_cast<float>(in[i]);
        r.status = k.fn(src.data(), dst.data(), flag);
        r.out.assign(dst.begin(), dst.end());
    } else {
        std::vector<double> dst(m, -7.0);
        r.status = k.fn(in.data(), dst.data(), flag);
        r.out = dst;
    }
    return r;
}

// Raw bytes of one call's output, for bit comparisons.
std::vector<unsigned char> bytesOf(const Kernel& k, const std::vector<double>& out) {
    // Comparing bytes is stricter than comparing values: 0.0 == -0.0 holds for doubles, yet their
    // bytes differ in the sign bit, and a NaN equals itself only as bytes.
    std::vector<unsigned char> b;
    for (double v : out) {
        unsigned char t[8];
        if (k.single) {
            float f = static_cast<float>(v);
            std::memcpy(t, &f, 4);
            b.insert(b.end(), t, t + 4);
        } else {
            std::memcpy(t, &v, 8);
            b.insert(b.end(), t, t + 8);
        }
    }
    return b;
}

// For single precision the samples are rounded to float here, before the reference transform sees
// them. Otherwise the reference would work on slightly different input than the kernel, and the
// rounding of the input would count as kernel error.
std::vector<double> randomInput(int n, unsigned seed, bool single) {
    auto v = zdt::test::randomReals(2 * static_cast<size_t>(n), seed);
    if (single)
        for (auto& x : v) x = static_cast<float>(x);
    return v;
}

// The stored scale constants: 1/N and 1/sqrt(N) (double: 1.0 / sqrt(N) in
// double), or the nearest floats.
double storedInvN(int n, bool single) {
    // The quotient is formed in double and then rounded to float, so for n = 10 the result is 0.1f
    // widened, which is slightly larger than the double 0.1.
    return single ? static_cast<double>(static_cast<float>(1.0 / n)) : 1.0 / n;
}
double storedInvSqrtN(int n, bool single) {
    if (single) return static_cast<double>(static_cast<float>(1.0L / std::sqrt(static_cast<long double>(n))));
    // Storing the root through a volatile forces it to 64 bits, so a build that computes in wider
    // registers cannot carry extra digits into the division. For n = 2 the root is
    // 1.4142135623730951 and the quotient 0.7071067811865475, one unit below the double nearest
    // 1/sqrt(2).
    volatile double root = std::sqrt(static_cast<double>(n));
    return 1.0 / root;
}
// A one-sided flag scales only its own direction: ScaleForward gives 1/N to a forward kernel and 1
// to an inverse one, and ScaleInverse the reverse. ScaleSymmetric gives 1/sqrt(N) to both.
double storedScale(int n, bool inverse, bool single, int flag) {
    if (flag == ScaleSymmetric) return storedInvSqrtN(n, single);
    if ((flag == ScaleForward && !inverse) || (flag == ScaleInverse && inverse)) return storedInvN(n, single);
    return 1.0;
}

// Rounds a double product to the kernel's element type.
double asElement(double v, bool single) { return single ? static_cast<double>(static_cast<float>(v)) : v; }

TEST(ComplexDFT, EveryKernelAndFlagMatchesTheDirectTransform) {
    auto ks = complexKernels();
    ASSERT_FALSE(ks.empty());
    for (const auto& k : ks) {
        ASSERT_NE(k.fn, nullptr) << k.name();
        for (unsigned trial = 0; trial < 3; ++trial) {
            // The factor 1000 leaves room for the trial (0 to 2) and the direction offset of 77,
            // so different lengths never share a seed. The two precisions of one length and
            // direction do share it.
            auto in = randomInput(k.n, 1000u * k.n + trial + (k.inverse ? 77u : 0u), k.single);
            std::vector<cld> x(k.n);
            for (int i = 0; i < k.n; ++i) x[i] = cld(in[2 * i], in[2 * i + 1]);
            // The sign is that of the exponent, -1 for forward and +1 for inverse. The reference
            // is unscaled and computed once per input; the loop below applies the scale of each
            // flag.
            auto ref = zdt::test::referenceDFT(x, k.inverse ? +1 : -1);
            for (int flag : zdt::test::kFlags) {
                Outcome r = run(k, in, flag);
                ASSERT_EQ(r.status, StatusOk) << k.name();
                long double s = zdt::test::scaleOf(
                    k.inverse ? zdt::test::ScaleTable::Inverse : zdt::test::ScaleTable::Forward, flag, k.n);
                std::vector<long double> want, got(r.out.begin(), r.out.end());
                for (const auto& c : ref) {
                    want.push_back(c.real() * s);
                    want.push_back(c.imag() * s);
                }
                // Multiplying both sides by the same scale leaves a relative error unchanged,
                // which is why one limit can serve all the flags.
                long double err = zdt::test::maxRelativeError(got, want);
                // The limits are about 2.5 times the float epsilon (1.19e-7) and 18 times the
                // double epsilon (2.22e-16).
                EXPECT_LT(err, k.single ? 3e-7L : 4e-15L) << k.name() << " flag " << flag;
            }
        }
    }
}

TEST(ComplexDFT, ImpulseAtZeroIsExactUnderEveryFlag) {
    // x[0] = a + bi, the rest zero: every output is a + bi times the stored
    // scale, rounded once (exactly a + bi under flag 8).
    for (const auto& k : complexKernels()) {
        // Both values are short binary fractions, 13/16 and -11/8, so they are exact as floats
        // too. Their different sizes and signs expose exchanged real and imaginary parts.
        const double a = 0.8125, b = -1.375;
        std::vector<double> in(2 * k.n, 0.0);
        in[0] = a;
        in[1] = b;
        for (int flag : zdt::test::kFlags) {
            Outcome r = run(k, in, flag);
            ASSERT_EQ(r.status, StatusOk);
            double s = storedScale(k.n, k.inverse, k.single, flag);
            for (int i = 0; i < k.n; ++i) {
                // For single precision the product is exact in double, since a 4-bit factor times
                // a 24-bit scale needs at most 28 bits. The cast in asElement is then the one
                // rounding that the kernel is also allowed.
                EXPECT_EQ(r.out[2 * i], asElement(a * s, k.single)) << k.name() << " flag " << flag << " k " << i;
                EXPECT_EQ(r.out[2 * i + 1], asElement(b * s, k.single)) << k.name() << " flag " << flag << " k " << i;
            }
        }
    }
}

TEST(ComplexDFT, ScaleConstantsHaveTheirStatedBits) {
    // Spot values of the stored scale constants, through an impulse.
    struct Case { int n; bool single; int flag; double want; };
    // The float literals are widened to double in the table, just as run widens float results, so
    // an exact comparison works for both precisions.
    const Case cases[] = {
        {2, false, ScaleSymmetric, 0.7071067811865475},  {3, false, ScaleSymmetric, 0.5773502691896258},
        {8, false, ScaleSymmetric, 0.35355339059327373}, {5, false, ScaleSymmetric, 0.4472135954999579},
        {12, false, ScaleSymmetric, 0.2886751345948129}, {2, true, ScaleSymmetric, 0.70710677f},
        {3, true, ScaleSymmetric, 0.57735026f},          {3, true, ScaleForward, 0.33333334f},
        {10, true, ScaleForward, 0.1f},                  {27, false, ScaleSymmetric, 0.19245008972987526},
        {27, false, ScaleForward, 0.037037037037037035},
    };
    auto ks = complexKernels();
    for (const auto& c : cases) {
        const Kernel* k = findKernel(ks, c.n, false, c.single);
        if (!k) continue;
        std::vector<double> in(2 * c.n, 0.0);
        in[0] = 1.0;
        Outcome r = run(*k, in, c.flag);
        EXPECT_EQ(r.out[0], c.want) << k->name();
        // The last output must carry the same constant as the first, because an impulse at index 0
        // reaches all outputs with weight 1. For n = 2 this reads part 2, the real part of X[1].
        EXPECT_EQ(r.out[2 * (c.n - 1)], c.want) << k->name();
        EXPECT_EQ(r.out[1], 0.0) << k->name();
    }
    // Flag 1 in the single-precision length-10 kernel scales by a float above 0.1.
    if (const Kernel* k = findKernel(ks, 10, false, true)) {
        std::vector<double> in(20, 0.0);
        in[0] = 1.0;
        // The comparison is against the double 0.1. The nearest float is about 0.1000000015, so a
        // scale applied as a double 0.1 would fail here.
        EXPECT_GT(run(*k, in, ScaleForward).out[0], 0.1);
    }
}

TEST(ComplexDFT, ExactValuesTheLengthsState) {
    auto ks = complexKernels();
    auto forward64 = [&](int n) { return findKernel(ks, n, false, false); };
    // Impulse at x[1], flag 8: the stored constants themselves.
    struct Impulse { int n; bool inverse; int flag; int k; double re, im; };
    // With x[1] = 1, output k is the root of unity itself: cos(2 pi k/N), with -sin for forward
    // and +sin for inverse. The inverse rows use ScaleForward, which multiplies an inverse kernel
    // by 1, so they too show bare constants. Output 15 of length 16 mirrors output 1 with the sign
    // of the imaginary part turned.
    const Impulse imp[] = {
        {5, false, ScaleNone, 1, 0.30901699437494745, -0.9510565162951535},
        {5, false, ScaleNone, 2, -0.8090169943749475, -0.5877852522924731},
        {8, false, ScaleNone, 1, 0.7071067811865476, -0.7071067811865476},
        {8, false, ScaleNone, 2, 0.0, -1.0},
        {16, true, ScaleForward, 1, 0.9238795325112867, 0.3826834323650898},
        {16, true, ScaleForward, 15, 0.9238795325112867, -0.3826834323650898},
        {25, true, ScaleForward, 1, 0.9685831611286311, 0.2486898871648548},
        {25, true, ScaleForward, 24, 0.9685831611286311, -0.2486898871648548},
        {27, true, ScaleForward, 1, 0.9730448705798238, 0.23061587074244017},
    };
    for (const auto& c : imp) {
        const Kernel* k = findKernel(ks, c.n, c.inverse, false);
        if (!k) continue;
        std::vector<double> in(2 * c.n, 0.0);
        // Index 2 is the real part of x[1], since parts are interleaved.
        in[2] = 1.0;
        Outcome r = run(*k, in, c.flag);
        EXPECT_EQ(r.out[2 * c.k], c.re) << k->name() << " output " << c.k;
        EXPECT_EQ(r.out[2 * c.k + 1], c.im) << k->name() << " output " << c.k;
    }
    // A constant input: X0 = N and exactly zero elsewhere, both directions and
    // precisions (length 25 in double precision only: the single-precision
    // copies of its twiddle constants leave rounding in the other outputs).
    for (int n : {2, 3, 4, 5, 6, 8, 9, 16, 25, 27}) {
        for (bool inverse : {false, true})
            for (bool single : {false, true}) {
                const Kernel* k = findKernel(ks, n, inverse, single);
                if (!k || (n == 25 && single)) continue;
                std::vector<double> in(2 * n, 0.0);
                for (int i = 0; i < n; ++i) in[2 * i] = 1.0;
                Outcome r = run(*k, in, ScaleNone);
                EXPECT_EQ(r.out[0], n) << k->name();
                // The loop starts at part 1, so it covers the imaginary part of X0 as well. The
                // comparison accepts a zero of either sign.
                for (size_t i = 1; i < r.out.size(); ++i) EXPECT_EQ(r.out[i], 0.0) << k->name() << " part " << i;
            }
    }
    // Length 7 leaves the rounding of its grouping in four real parts.
    if (const Kernel* k = forward64(7)) {
        std::vector<double> in(14, 0.0);
        for (int i = 0; i < 7; ++i) in[2 * i] = 1.0;
        Outcome r = run(*k, in, ScaleNone);
        // The leftovers are -2^-52 and -2^-53, and they mirror around the middle (outputs 2 and 5,
        // 3 and 4) as real input requires. They depend on the order in which the plan adds its
        // terms, so regrouping the sums can change them even when the accuracy stays the same.
        const double want[7] = {7.0, 0.0, -2.220446049250313e-16, -1.1102230246251565e-16,
                                -1.1102230246251565e-16, -2.220446049250313e-16, 0.0};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(r.out[2 * i], want[i]) << "length 7 Re X" << i;
            EXPECT_EQ(r.out[2 * i + 1], 0.0) << "length 7 Im X" << i;
        }
    }
    // Length 16 with x[n] = (-1)^n c: X[8] = 16 c, exactly zero elsewhere.
    for (bool single : {false, true}) {
        const Kernel* k = findKernel(ks, 16, false, single);
        if (!k) continue;
        std::vector<double> in(32, 0.0);
        for (int i = 0; i < 16; ++i) {
            // Here c = 0.75 - 0.5i, so X[8] = 16c = 12 - 8i. These values and their sums are exact
            // in both precisions, which allows comparison without a tolerance.
            in[2 * i] = (i % 2 ? -0.75 : 0.75);
            in[2 * i + 1] = (i % 2 ? 0.5 : -0.5);
        }
        Outcome r = run(*k, in, ScaleNone);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(r.out[2 * i], i == 8 ? 12.0 : 0.0) << k->name() << " Re X" << i;
            EXPECT_EQ(r.out[2 * i + 1], i == 8 ? -8.0 : 0.0) << k->name() << " Im X" << i;
        }
    }
}

// Rests on the identity that exchanging real and imaginary parts before and after a forward
// transform yields the inverse one. Bit equality holds only if both kernels perform the same
// operations in the same order, so a change to one plan must be matched in the other. Only
// double-precision kernels are compared.
TEST(ComplexDFT, InverseIsTheExchangedForwardBitForBit) {
    auto ks = complexKernels();
    for (const auto& inv : ks) {
        if (!inv.inverse || inv.single) continue;
        const Kernel* fwd = findKernel(ks, inv.n, false, false);
        ASSERT_NE(fwd, nullptr) << inv.name();
        auto in = randomInput(inv.n, 31u * inv.n, false);
        std::vector<double> swapped(in.size());
        for (size_t i = 0; i < in.size(); i += 2) {
            swapped[i] = in[i + 1];
            swapped[i + 1] = in[i];
        }
        for (int flag : zdt::test::kFlags) {
            // The one-sided flags trade places so that both calls scale alike: an inverse kernel
            // under ScaleInverse uses 1/N, and the forward kernel needs ScaleForward for that. The
            // symmetric and unscaled flags mean the same in both directions.
            int fwdFlag = flag == ScaleForward ? ScaleInverse : flag == ScaleInverse ? ScaleForward : flag;
            Outcome a = run(inv, in, flag), b = run(*fwd, swapped, fwdFlag);
            // Exchanges the parts of the forward result back, completing the identity before the
            // bytes are compared.
            for (size_t i = 0; i < in.size(); i += 2) std::swap(b.out[i], b.out[i + 1]);
            EXPECT_EQ(bytesOf(inv, a.out), bytesOf(inv, b.out)) << inv.name() << " flag " << flag;
        }
    }
}

TEST(ComplexDFT, FlagsThatMultiplyByOneGiveTheSameBits) {
    for (const auto& k : complexKernels()) {
        auto in = randomInput(k.n, 7u * k.n + 1, k.single);
        // The second flag is the one that scales the opposite direction, so its factor here is 1.
        // Whether a kernel skips that multiplication or performs it, the bits must agree.
        Outcome none = run(k, in, ScaleNone), one = run(k, in, k.inverse ? ScaleForward : ScaleInverse);
        EXPECT_EQ(bytesOf(k, none.out), bytesOf(k, one.out)) << k.name();
    }
}

TEST(ComplexDFT, LengthEntriesGiveTheBitsOfTheDirectCalls) {
    for (const auto& k : complexKernels()) {
        // These names carry no length; the call passes it at run time. One entry therefore serves
        // all the lengths of its direction and precision.
        std::string entryName = std::string(k.inverse ? "zdtkDFTInv_CToC_" : "zdtkDFTFwd_CToC_") +
                                (k.single ? "32fc" : "64fc");
        auto entry = reinterpret_cast<Entry>(symbol(entryName));
        ASSERT_NE(entry, nullptr) << entryName;
        auto in = randomInput(k.n, 99u * k.n, k.single);
        // Flag 3 is two flags combined, which the kernels reject. It checks that the entry passes
        // back the same error status as the direct call; outputs are compared only after success.
        for (int flag : {1, 2, 4, 8, 3}) {
            Outcome direct = run(k, in, flag);
            const size_t m = 2 * static_cast<size_t>(k.n), es = k.single ? 4 : 8;
            // The source bytes match what run passed to the kernel, because randomInput already
            // rounded single-precision samples to float and narrowing them again changes nothing.
            std::vector<unsigned char> src = bytesOf(k, in), dst(m * es, 0xCD);
            Status st = entry(src.data(), dst.data(), k.n, flag);
            EXPECT_EQ(st, direct.status) << entryName << " length " << k.n << " flag " << flag;
            if (st == StatusOk) {
                EXPECT_EQ(dst, bytesOf(k, direct.out)) << entryName << " length " << k.n;
            }
        }
    }
}

TEST(ComplexDFT, InPlaceAndEveryOverlapGiveTheSameBits) {
    for (const auto& k : complexKernels()) {
        const size_t m = 2 * static_cast<size_t>(k.n), es = k.single ? 4 : 8, bytes = m * es;
        auto in = randomInput(k.n, 5u * k.n + 3, k.single);
        auto src = bytesOf(k, in);
        // The reference bits come from a call with separate buffers, so a kernel that stores an
        // output before it has read all the inputs it still needs will differ from them at some
        // overlap.
        auto want = bytesOf(k, run(k, in, ScaleSymmetric).out);
        // Destination at every offset of whole parts from -2N to +2N parts from the source.
        for (long shift = -static_cast<long>(m); shift <= static_cast<long>(m); ++shift) {
            // The source sits in the middle third, so shifts of up to one full length either way
            // stay inside the block. For n = 2 in double precision, bytes is 32, the block 96, and
            // the destination starts at offsets 0 to 64 in steps of 8. The block is made afresh
            // for each shift because an overlapping call overwrites its source.
            Guarded<unsigned char> block(3 * bytes);
            unsigned char* base = block.data() + bytes;
            std::memcpy(base, src.data(), bytes);
            // The shift counts single parts, not complex elements, so an odd shift puts real
            // outputs where imaginary inputs were. Shift 0 is the in-place call.
            unsigned char* dst = base + shift * static_cast<long>(es);
            ASSERT_EQ(k.fn(base, dst, ScaleSymmetric), StatusOk);
            EXPECT_EQ(std::vector<unsigned char>(dst, dst + bytes), want) << k.name() << " shift " << shift;
            EXPECT_TRUE(block.guardsIntact()) << k.name();
        }
    }
}

TEST(ComplexDFT, ErrorsReturnTheirStatusAndWriteNothing) {
    for (const auto& k : complexKernels()) {
        const size_t bytes = 2 * static_cast<size_t>(k.n) * (k.single ? 4 : 8);
        Guarded<unsigned char> src(bytes), dst(bytes);
        struct Case { bool nullSrc, nullDst; int flag; Status want; };
        // A null pointer outranks a bad flag: the rows that pair a null with flag 3, 0, 16 or -1
        // still expect StatusNullPointer, so a kernel must test its pointers first.
        std::vector<Case> cases = {
            {true, false, ScaleNone, StatusNullPointer}, {true, false, 3, StatusNullPointer},
            {true, true, ScaleForward, StatusNullPointer}, {false, true, ScaleNone, StatusNullPointer},
            {false, true, 0, StatusNullPointer},           {false, true, 16, StatusNullPointer},
            {false, true, -1, StatusNullPointer},
        };
        for (int bad : zdt::test::kBadFlags) cases.push_back({false, false, bad, StatusBadFlag});
        // The flags are powers of two but are choices, not a mask, so combinations of valid ones
        // (3, 12, 9 and 15) are errors.
        for (int combo : {1 | 2, 4 | 8, 1 | 8, 15})
            cases.push_back({false, false, combo, StatusBadFlag});
        for (const auto& c : cases) {
            Status got = k.fn(c.nullSrc ? nullptr : src.data(), c.nullDst ? nullptr : dst.data(), c.flag);
            EXPECT_EQ(got, c.want) << k.name() << " flag " << c.flag;
        }
        // One check after the loop is enough, since no case in it may succeed and both buffers are
        // shared by all the calls.
        EXPECT_TRUE(dst.untouched()) << k.name();
        EXPECT_TRUE(src.untouched()) << k.name();
    }
}

// ---------------------------------------------------------------------------
// Figures: multiplications by algorithm constants, additions and
// subtractions, distinct constants, as each length's description states them
// (tests/complex_figures.inc, one row per length).
struct FigureRow { int n, multiplications, additions, constants; };
const FigureRow kFigures[] = {
#include "complex_figures.inc"
};

TEST(ComplexDFT, ManifestFiguresAreTheStatedOnes) {
    std::ifstream in(ZDT_MANIFEST);
    ASSERT_TRUE(in) << ZDT_MANIFEST;
    std::map<std::pair<std::string, int>, std::tuple<int, int, int>> manifest;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and comment lines are passed over.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string fam;
        int n, m, a, c;
        // A line counts only if a family name and four integers can be read from its start;
        // anything after them is ignored. A repeated family and length replaces the earlier entry.
        if (ls >> fam >> n >> m >> a >> c) manifest[{fam, n}] = {m, a, c};
    }
    std::map<int, FigureRow> stated;
    for (const auto& r : kFigures) {
        // The count is taken before the assignment below, which would otherwise silently overwrite
        // a duplicate row.
        EXPECT_EQ(stated.count(r.n), 0u) << "two rows for length " << r.n;
        stated[r.n] = r;
    }
    for (const auto& k : complexKernels()) {
        std::string fam = k.inverse ? "DFTInv_CToC" : "DFTFwd_CToC";
        auto it = manifest.find({fam, k.n});
        ASSERT_NE(it, manifest.end()) << k.name() << " has no manifest line";
        auto st = stated.find(k.n);
        ASSERT_NE(st, stated.end()) << "no stated figures for length " << k.n;
        // The tuple keeps the column order of the manifest: multiplications, additions, constants.
        // Both directions of a length are held to the same stated row.
        EXPECT_EQ(std::get<0>(it->second), st->second.multiplications) << k.name() << " multiplications";
        EXPECT_EQ(std::get<1>(it->second), st->second.additions) << k.name() << " additions";
        EXPECT_EQ(std::get<2>(it->second), st->second.constants) << k.name() << " constants";
    }
    // Every stated length is built, in both directions.
    for (const auto& [n, row] : stated) {
        // This closes the check in the other direction: the loop above proves that built kernels
        // have stated figures, and this one that no stated length is absent from the manifest.
        EXPECT_EQ(manifest.count({"DFTFwd_CToC", n}), 1u) << "length " << n << " not built";
        EXPECT_EQ(manifest.count({"DFTInv_CToC", n}), 1u) << "length " << n << " not built";
    }
}

}  // namespace

namespace {

// The same bits on both builds: a hash of the outputs of every flag for an
// input built by integer arithmetic, for the lengths whose plans this file's
// author keeps (the table was taken from the x86-64 build; the 32-bit build,
// x87 at 53 bits, must reproduce it).
uint64_t outputHash(const Kernel& k) {
    std::vector<double> in(2 * static_cast<size_t>(k.n));
    // The remainder modulo 2^20, shifted and divided by 2^19, gives values in [-1, 1) that are
    // exact even as floats. At i = 0 it is (12345 - 524288) / 524288, about -0.976. The product
    // may wrap at 32 bits where size_t is that narrow, but 2^20 divides 2^32, so the remainder is
    // the same on both builds.
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = static_cast<double>(static_cast<int64_t>((i * 2654435761u + 12345u) % 1048576u) - 524288) / 524288.0;
    // Each byte is mixed in by xor and then a multiplication, so the result depends on byte order
    // as well as content. Changing the starting value, the input formula or the order of kFlags
    // changes the hashes, and the table must then be printed again.
    uint64_t h = 1469598103934665603ull;
    for (int flag : zdt::test::kFlags)
        for (unsigned char b : bytesOf(k, run(k, in, flag).out)) h = (h ^ b) * 1099511628211ull;
    return h;
}

TEST(ComplexDFT, BothBuildsGiveTheSameBits) {
    struct Row { int n; uint64_t fwd32, fwd64, inv32, inv64; };
    const Row rows[] = {
#include "complex_hashes.inc"
    };
    auto ks = complexKernels();
    for (const auto& r : rows) {
        // The order must follow the loops below: direction outside with forward first, precision
        // inside with single first. idx then runs from fwd32 to inv64.
        const uint64_t want[4] = {r.fwd32, r.fwd64, r.inv32, r.inv64};
        int idx = 0;
        for (bool inverse : {false, true})
            for (bool single : {true, false}) {
                const Kernel* k = findKernel(ks, r.n, inverse, single);
                // A missing kernel is a failure here, not a skipped case: a length listed in the
                // table must be built in all four variants.
                ASSERT_NE(k, nullptr) << r.n;
                EXPECT_EQ(outputHash(*k), want[idx]) << k->name();
                ++idx;
            }
    }
}

// Prints the rows of the table above (run with --gtest_also_run_disabled_tests).
TEST(ComplexDFT, DISABLED_PrintHashes) {
    auto ks = complexKernels();
    // Prints initializer rows in the column order of Row, using the same loop nesting as the
    // comparison above, so the two must be changed together.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 16, 25, 27}) {
        std::printf("{%d", n);
        for (bool inverse : {false, true})
            for (bool single : {true, false})
                std::printf(", 0x%016llxull", static_cast<unsigned long long>(outputHash(*findKernel(ks, n, inverse, single))));
        std::printf("},\n");
    }
}

}  // namespace
