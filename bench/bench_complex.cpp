// Complex DFT kernels of every built length, direction and precision, beside
// FFTW's best plan for the same transform (FFTW_PATIENT, out of place) and a
// direct O(N^2) evaluation with a precomputed table of roots.
// Counters: ns/call of the kernel, fftw_ns and direct_ns per call, and
// ratio = kernel / FFTW (below 1 is faster than FFTW).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fftw3.h>

#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "zdtk.h"

namespace {

using Fixed = Status (*)(const void*, void*, int32_t);

Fixed kernelByName(const std::string& name) {
    static void* h = dlopen("libzdtkrnvq.so", RTLD_NOW | RTLD_NOLOAD);
    return h ? reinterpret_cast<Fixed>(dlsym(h, name.c_str())) : nullptr;
}

template <class F>
double nsPerCall(F&& f) {
    // Grow the repetition count until a run takes at least 20 ms; best of three.
    long reps = 1000;
    double best = 1e300;
    for (;;) {
        auto t0 = std::chrono::steady_clock::now();
        for (long i = 0; i < reps; ++i) f();
        double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
        if (ns < 2e7) {
            reps *= 4;
            continue;
        }
        best = std::min(best, ns / reps);
        for (int r = 0; r < 2; ++r) {
            t0 = std::chrono::steady_clock::now();
            for (long i = 0; i < reps; ++i) f();
            ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
            best = std::min(best, ns / reps);
        }
        return best;
    }
}

template <class T>
struct Fftw;
template <>
struct Fftw<double> {
    static double ns(int n, bool inverse, const std::vector<double>& x) {
        auto* in = fftw_alloc_complex(n);
        auto* out = fftw_alloc_complex(n);
        fftw_plan p = fftw_plan_dft_1d(n, in, out, inverse ? FFTW_BACKWARD : FFTW_FORWARD, FFTW_PATIENT);
        for (int i = 0; i < n; ++i) {
            in[i][0] = x[2 * i];
            in[i][1] = x[2 * i + 1];
        }
        double t = nsPerCall([&] {
            fftw_execute(p);
            benchmark::DoNotOptimize(out);
            benchmark::ClobberMemory();
        });
        fftw_destroy_plan(p);
        fftw_free(in);
        fftw_free(out);
        return t;
    }
};
template <>
struct Fftw<float> {
    static double ns(int n, bool inverse, const std::vector<float>& x) {
        auto* in = fftwf_alloc_complex(n);
        auto* out = fftwf_alloc_complex(n);
        fftwf_plan p = fftwf_plan_dft_1d(n, in, out, inverse ? FFTW_BACKWARD : FFTW_FORWARD, FFTW_PATIENT);
        for (int i = 0; i < n; ++i) {
            in[i][0] = x[2 * i];
            in[i][1] = x[2 * i + 1];
        }
        double t = nsPerCall([&] {
            fftwf_execute(p);
            benchmark::DoNotOptimize(out);
            benchmark::ClobberMemory();
        });
        fftwf_destroy_plan(p);
        fftwf_free(in);
        fftwf_free(out);
        return t;
    }
};

// The direct evaluation X[k] = sum x[j] w^(jk) with a table of the N roots.
template <class T>
double directNs(int n, bool inverse, const std::vector<T>& x) {
    std::vector<std::complex<T>> w(n), in(n), out(n);
    const double sign = inverse ? 1.0 : -1.0;
    for (int m = 0; m < n; ++m) w[m] = std::polar(T(1), T(sign * 2 * M_PI * m / n));
    for (int i = 0; i < n; ++i) in[i] = {x[2 * i], x[2 * i + 1]};
    return nsPerCall([&] {
        for (int k = 0; k < n; ++k) {
            std::complex<T> acc = 0;
            int m = 0;
            for (int j = 0; j < n; ++j) {
                acc += in[j] * w[m];
                m += k;
                if (m >= n) m -= n;
            }
            out[k] = acc;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    });
}

template <class T>
void BM_Complex(benchmark::State& state, Fixed kernel, int n, bool inverse) {
    std::mt19937 gen(4242u + n);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    std::vector<T> x(2 * n), y(2 * n);
    for (auto& v : x) v = static_cast<T>(d(gen));
    const double fftwNs = Fftw<T>::ns(n, inverse, x);
    const double direct = directNs<T>(n, inverse, x);
    const double ours = nsPerCall([&] {
        kernel(x.data(), y.data(), ScaleNone);
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    });
    for (auto _ : state) {
        kernel(x.data(), y.data(), ScaleNone);
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    state.counters["ns/call"] = ours;
    state.counters["fftw_ns"] = fftwNs;
    state.counters["direct_ns"] = direct;
    state.counters["ratio"] = ours / fftwNs;
}

const bool registered = [] {
    for (int inverse = 0; inverse < 2; ++inverse)
        for (int single = 1; single >= 0; --single)
            for (int n = 2; n <= 64; ++n) {
                std::string name = std::string(inverse ? "zdtkDFTInv_CToC_" : "zdtkDFTFwd_CToC_") + std::to_string(n) +
                                   (single ? "_32fc" : "_64fc");
                Fixed k = kernelByName(name);
                if (!k) continue;
                if (single)
                    benchmark::RegisterBenchmark(name.c_str(), BM_Complex<float>, k, n, inverse != 0);
                else
                    benchmark::RegisterBenchmark(name.c_str(), BM_Complex<double>, k, n, inverse != 0);
            }
    return true;
}();

}  // namespace
