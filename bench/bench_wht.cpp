// Walsh-Hadamard kernels of every order and precision beside a plain in-place
// iterative transform (copy, ascending spans, then the scale), compiled with
// the same flags.  FFTW has no such transform.
#include <cmath>
#include <cstring>

#include "harness.h"

namespace zdt::bench {
namespace {

// Left undefined, so a type other than float or double fails to compile.
template <class T>
struct WhtApi;

template <>
struct WhtApi<float> {
    using Kernel = Status(ZDTK_CALL*)(const float*, float*, ScaleFlag, void*);
    static Kernel kernel(int order) {
        static const Kernel k[13] = {zdtkWHT_1_32f, zdtkWHT_2_32f,  zdtkWHT_3_32f,  zdtkWHT_4_32f, zdtkWHT_5_32f,
                                     zdtkWHT_6_32f, zdtkWHT_7_32f,  zdtkWHT_8_32f,  zdtkWHT_9_32f, zdtkWHT_10_32f,
                                     zdtkWHT_11_32f, zdtkWHT_12_32f, zdtkWHT_13_32f};
        // The table starts at order 1, so order must lie in 1..13; order 13 reads k[12].
        return k[order - 1];
    }
    static int32_t bufferBytes(int order) {
        int32_t n = 0;
        zdtkWHTGetBufferSize_32f(order, &n);
        return n;
    }
};

template <>
struct WhtApi<double> {
    using Kernel = Status(ZDTK_CALL*)(const double*, double*, ScaleFlag, void*);
    static Kernel kernel(int order) {
        static const Kernel k[13] = {zdtkWHT_1_64f, zdtkWHT_2_64f,  zdtkWHT_3_64f,  zdtkWHT_4_64f, zdtkWHT_5_64f,
                                     zdtkWHT_6_64f, zdtkWHT_7_64f,  zdtkWHT_8_64f,  zdtkWHT_9_64f, zdtkWHT_10_64f,
                                     zdtkWHT_11_64f, zdtkWHT_12_64f, zdtkWHT_13_64f};
        return k[order - 1];
    }
    static int32_t bufferBytes(int order) {
        int32_t n = 0;
        zdtkWHTGetBufferSize_64f(order, &n);
        return n;
    }
};

// The plain loop: copy, spans 1, 2, ..., N/2 in place, multiply by the scale.
template <class T>
void plainWht(const T* x, T* a, size_t n, T scale) {
    std::memcpy(a, x, n * sizeof(T));
    // The spans double up to n/2, so n must be a power of two. For n = 4, h = 1 pairs (0,1) and
    // (2,3), then h = 2 pairs (0,2) and (1,3).
    for (size_t h = 1; h < n; h *= 2)
        for (size_t i = 0; i < n; i += 2 * h)
            for (size_t j = i; j < i + h; ++j) {
                // Both values are read before either is overwritten, since the pass works in
                // place.
                const T u = a[j], v = a[j + h];
                a[j] = u + v;
                a[j + h] = u - v;
            }
    for (size_t k = 0; k < n; ++k) a[k] = a[k] * scale;
    // Without this the compiler could drop the loop, as nothing reads the results afterwards.
    keep(a);
}

template <class T>
void whtSet(Report& report, const Options& opt) {
    const std::string precision = sizeof(T) == 4 ? "32f" : "64f";
    if (!report.wants("WHT order", precision)) return;
    for (int order = 1; order <= 13; ++order) {
        const size_t n = size_t(1) << order;
        // The seed is the same for each order, so a shorter input is a prefix of a longer one.
        const std::vector<T> x = randomValues<T>(n, 12345u);
        std::vector<T> y(n), z(n);
        // The extra byte keeps the vector non-empty, so data() points to real storage even when
        // the reported size is 0.
        std::vector<unsigned char> buffer(size_t(WhtApi<T>::bufferBytes(order)) + 1);
        const auto kernel = WhtApi<T>::kernel(order);
        // n = 4 gives 0.5; with this factor the plain transform is its own inverse, up to
        // rounding.
        const T scale = static_cast<T>(1.0 / std::sqrt(double(n)));
        // The length column holds the order, not n: the 8192-point row shows 13.
        report.add("WHT order", precision, order,
                   timePair(opt, [&] { kernel(x.data(), y.data(), ScaleSymmetric, buffer.data()); },
                            [&] { plainWht(x.data(), z.data(), n, scale); }));
    }
}

}  // namespace

void benchWht(Report& loop, const Options& opt) {
    whtSet<float>(loop, opt);
    whtSet<double>(loop, opt);
}

}  // namespace zdt::bench
