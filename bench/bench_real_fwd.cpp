// Real forward DFT kernels of every built length, layout and precision,
// beside FFTW's best real-to-complex plan for the same transform
// (FFTW_PATIENT, out of place) and a direct O(N^2) evaluation of the half
// spectrum with a precomputed table of roots.
// Counters: ns/call of the kernel, fftw_ns and direct_ns per call, and
// ratio = kernel / FFTW (below 1 is faster than FFTW).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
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
    for (;;) {
        auto t0 = std::chrono::steady_clock::now();
        for (long i = 0; i < reps; ++i) f();
        double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
        if (ns < 2e7) {
            reps *= 4;
            continue;
        }
        double best = ns / reps;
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
    static double ns(int n, const std::vector<double>& x) {
        double* in = fftw_alloc_real(n);
        fftw_complex* out = fftw_alloc_complex(n / 2 + 1);
        fftw_plan p = fftw_plan_dft_r2c_1d(n, in, out, FFTW_PATIENT);
        std::copy(x.begin(), x.end(), in);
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
    static double ns(int n, const std::vector<float>& x) {
        float* in = fftwf_alloc_real(n);
        fftwf_complex* out = fftwf_alloc_complex(n / 2 + 1);
        fftwf_plan p = fftwf_plan_dft_r2c_1d(n, in, out, FFTW_PATIENT);
        std::copy(x.begin(), x.end(), in);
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

// X[k] = sum x[j] w^(jk) for k = 0..N/2 with a table of the N roots.
template <class T>
double directNs(int n, const std::vector<T>& x) {
    std::vector<std::complex<T>> w(n), out(n / 2 + 1);
    for (int m = 0; m < n; ++m) w[m] = std::polar(T(1), T(-2 * M_PI * m / n));
    return nsPerCall([&] {
        for (int k = 0; k <= n / 2; ++k) {
            std::complex<T> acc = 0;
            int m = 0;
            for (int j = 0; j < n; ++j) {
                acc += x[j] * w[m];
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
void BM_RealForward(benchmark::State& state, Fixed kernel, int n) {
    std::mt19937 gen(5151u + n);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    std::vector<T> x(n), y(n + 2);
    for (auto& v : x) v = static_cast<T>(d(gen));
    const double fftwNs = Fftw<T>::ns(n, x);
    const double direct = directNs<T>(n, x);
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
    for (const char* stem : {"zdtkDFTFwd_RToCCS_", "zdtkDFTFwd_RToPack_", "zdtkDFTFwd_RToPerm_"})
        for (int single = 1; single >= 0; --single)
            for (int n = 2; n <= 64; ++n) {
                std::string name = std::string(stem) + std::to_string(n) + (single ? "_32f" : "_64f");
                Fixed k = kernelByName(name);
                if (!k) continue;
                if (single)
                    benchmark::RegisterBenchmark(name.c_str(), BM_RealForward<float>, k, n);
                else
                    benchmark::RegisterBenchmark(name.c_str(), BM_RealForward<double>, k, n);
            }
    return true;
}();

}  // namespace
