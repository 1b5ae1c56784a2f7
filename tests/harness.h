// Shared test helpers: guarded arrays, long-double reference transforms,
// random inputs and the export list of this build.
#pragma once

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#if defined(_WIN32) && !defined(_WIN64)
#include <float.h>
#endif

#include "exports.h"
#include "zdtk.h"

namespace zdt::test {

// ---------------------------------------------------------------------------
// Exports of this build, as generated from the export table.
struct BuiltExport {
    const char* name;
    int ordinal;
    zdt::Family family;
    int length;
    bool single;
    int argBytes;
};
const std::vector<BuiltExport>& builtExports();
const BuiltExport* findExport(const std::string& name);
// The address of an exported function of the library this test links, by name
// (GetProcAddress on Windows, dlsym on Linux); null when it is not exported.
void* exportedSymbol(const std::string& name);

// ---------------------------------------------------------------------------
// An array of T placed at a chosen byte misalignment inside a larger block,
// with guard bytes on both sides.  guardsIntact() proves nothing was written
// outside the array; untouched() proves nothing was written at all.
template <class T>
class Guarded {
public:
    static constexpr size_t kGuard = 64;
    static constexpr unsigned char kFill = 0xA5;

    explicit Guarded(size_t count, size_t misalign = 0)
        : count_(count), offset_(kGuard + misalign), block_(count * sizeof(T) + 2 * kGuard + 16, kFill) {}

    T* data() { return reinterpret_cast<T*>(block_.data() + offset_); }
    const T* data() const { return reinterpret_cast<const T*>(block_.data() + offset_); }
    size_t size() const { return count_; }
    T& operator[](size_t i) { return data()[i]; }

    void set(const std::vector<T>& v) { std::memcpy(data(), v.data(), count_ * sizeof(T)); }
    std::vector<T> get() const {
        std::vector<T> v(count_);
        std::memcpy(v.data(), data(), count_ * sizeof(T));
        return v;
    }
    bool guardsIntact() const {
        for (size_t i = 0; i < block_.size(); ++i)
            if ((i < offset_ || i >= offset_ + count_ * sizeof(T)) && block_[i] != kFill) return false;
        return true;
    }
    // True when the whole block, array included, still holds the fill pattern.
    bool untouched() const {
        for (unsigned char b : block_)
            if (b != kFill) return false;
        return true;
    }
    void fillPattern() { std::memset(block_.data(), kFill, block_.size()); }

private:
    size_t count_;
    size_t offset_;
    std::vector<unsigned char> block_;
};

// ---------------------------------------------------------------------------
// Inputs.
inline std::vector<double> randomReals(size_t n, unsigned seed) {
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    std::vector<double> v(n);
    for (auto& x : v) x = d(gen);
    return v;
}

// ---------------------------------------------------------------------------
// x87 precision control on 32-bit Windows.  The tests call the library at the
// caller's 53 bits that the test main sets; a long-double reference computes at
// 64 bits whatever that setting, inside one of these.
#if defined(_WIN32) && !defined(_WIN64)
struct ExtendedPrecision {
    unsigned saved = _controlfp(0, 0);
    ExtendedPrecision() { _controlfp(_PC_64, _MCW_PC); }
    ~ExtendedPrecision() { _controlfp(saved, _MCW_PC); }
    ExtendedPrecision(const ExtendedPrecision&) = delete;
    ExtendedPrecision& operator=(const ExtendedPrecision&) = delete;
};
// A thread that a test starts sets the caller's 53 bits itself: a new thread
// need not inherit them (Wine starts threads at 64 bits).
inline void callerPrecision() { _controlfp(_PC_53, _MCW_PC); }
#else
struct ExtendedPrecision {
    ExtendedPrecision() {}  // the native build computes long double at full precision already
};
inline void callerPrecision() {}
#endif

// ---------------------------------------------------------------------------
// Reference transforms in long double, O(N^2), angles reduced exactly.
using cld = std::complex<long double>;
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// e^(sign * 2 pi i * m / n) with m reduced mod n first.
inline cld rootOfUnity(long long m, long long n, int sign) {
    ExtendedPrecision extended;
    m %= n;
    if (m < 0) m += n;
    long double a = 2 * kPi * static_cast<long double>(m) / static_cast<long double>(n);
    return {std::cos(a), sign * std::sin(a)};
}

// Complex DFT: sign -1 forward, +1 inverse; no scale.
inline std::vector<cld> referenceDFT(const std::vector<cld>& x, int sign) {
    ExtendedPrecision extended;
    size_t n = x.size();
    std::vector<cld> y(n);
    for (size_t k = 0; k < n; ++k) {
        cld acc = 0;
        for (size_t j = 0; j < n; ++j) acc += x[j] * rootOfUnity(static_cast<long long>(j * k), n, sign);
        y[k] = acc;
    }
    return y;
}

// Real forward DFT: X[0..floor(N/2)] of real input.
inline std::vector<cld> referenceRealDFT(const std::vector<long double>& x) {
    ExtendedPrecision extended;
    std::vector<cld> c(x.begin(), x.end());
    auto y = referenceDFT(c, -1);
    y.resize(x.size() / 2 + 1);
    return y;
}

// Real inverse DFT from the half spectrum X[0..floor(N/2)] (conjugate symmetry).
inline std::vector<long double> referenceRealInverse(const std::vector<cld>& half, size_t n) {
    ExtendedPrecision extended;
    std::vector<cld> full(n);
    for (size_t k = 0; k < n; ++k) full[k] = k <= n / 2 ? half[k] : std::conj(half[n - k]);
    auto y = referenceDFT(full, +1);
    std::vector<long double> r(n);
    for (size_t i = 0; i < n; ++i) r[i] = y[i].real();
    return r;
}

inline std::vector<long double> referenceHartley(const std::vector<long double>& x) {
    ExtendedPrecision extended;
    size_t n = x.size();
    std::vector<long double> y(n);
    for (size_t k = 0; k < n; ++k) {
        long double acc = 0;
        for (size_t j = 0; j < n; ++j) {
            cld w = rootOfUnity(static_cast<long long>(j * k), n, +1);
            acc += x[j] * (w.real() + w.imag());
        }
        y[k] = acc;
    }
    return y;
}

inline int popcount(unsigned v) {
    int c = 0;
    for (; v; v &= v - 1) ++c;
    return c;
}

inline std::vector<long double> referenceWHT(const std::vector<long double>& x) {
    ExtendedPrecision extended;
    size_t n = x.size();
    std::vector<long double> y(n);
    for (size_t k = 0; k < n; ++k) {
        long double acc = 0;
        for (size_t j = 0; j < n; ++j) acc += (popcount(static_cast<unsigned>(j & k)) & 1) ? -x[j] : x[j];
        y[k] = acc;
    }
    return y;
}

// DCT-IV: y[k] = sum x[j] cos(pi/N (j+1/2)(k+1/2)), angle reduced mod 2 pi exactly
// through the integer (2j+1)(2k+1) mod 8N.
inline std::vector<long double> referenceDCT4(const std::vector<long double>& x) {
    ExtendedPrecision extended;
    size_t n = x.size();
    std::vector<long double> y(n);
    for (size_t k = 0; k < n; ++k) {
        long double acc = 0;
        for (size_t j = 0; j < n; ++j) {
            long long m = static_cast<long long>((2 * j + 1) * (2 * k + 1)) % static_cast<long long>(8 * n);
            acc += x[j] * std::cos(kPi * static_cast<long double>(m) / static_cast<long double>(4 * n));
        }
        y[k] = acc;
    }
    return y;
}

// ---------------------------------------------------------------------------
// Comparison: the largest error relative to the largest reference magnitude.
template <class A, class B>
long double maxRelativeError(const std::vector<A>& got, const std::vector<B>& want) {
    ExtendedPrecision extended;
    long double scale = 0, err = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        scale = std::max(scale, static_cast<long double>(std::abs(want[i])));
        err = std::max(err, static_cast<long double>(std::abs(static_cast<B>(got[i]) - want[i])));
    }
    return scale == 0 ? err : err / scale;
}

// Bit equality of two arrays of the same type.
template <class T>
bool bitsEqual(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

// The factor a flag chooses: forward DFT, inverse DFT, Hartley / Walsh-Hadamard.
enum class ScaleTable { Forward, Inverse, Symmetric12 };
inline long double scaleOf(ScaleTable t, int flag, long double n) {
    switch (flag) {
    case ScaleForward: return t == ScaleTable::Inverse ? 1.0L : 1.0L / n;
    case ScaleInverse: return t == ScaleTable::Forward ? 1.0L : 1.0L / n;
    case ScaleSymmetric: return 1.0L / std::sqrt(n);
    default: return 1.0L;
    }
}

constexpr int kFlags[] = {ScaleForward, ScaleInverse, ScaleSymmetric, ScaleNone};
constexpr int kBadFlags[] = {0, 3, 5, 6, 7, 9, 12, 15, 16, -1, -8, 0x7fffffff, static_cast<int>(0x80000000u)};

}  // namespace zdt::test
