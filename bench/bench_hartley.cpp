// Hartley kernels of every built length and precision, beside FFTW's r2r
// FFTW_DHT plan (FFTW_PATIENT, out of place) and a direct O(N^2) evaluation
// with a precomputed table of cas values.
// Counters: ns/call of the kernel, fftw_ns and direct_ns per call, and
// ratio = kernel / FFTW (below 1 is faster than FFTW).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "zdtk.h"

namespace {

using Fixed = Status (*)(const void*, void*, int32_t);

Fixed hartleyKernel(const std::string& name) {
    static void* h = dlopen("libzdtkrnvq.so", RTLD_NOW | RTLD_NOLOAD);
    return h ? reinterpret_cast<Fixed>(dlsym(h, name.c_str())) : nullptr;
}

template <class F>
double hartleyNsPerCall(F&& f) {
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

double fftwDhtNs(int n, const std::vector<double>& x) {
    double* in = fftw_alloc_real(n);
    double* out = fftw_alloc_real(n);
    fftw_plan p = fftw_plan_r2r_1d(n, in, out, FFTW_DHT, FFTW_PATIENT);
    std::copy(x.begin(), x.end(), in);
    double t = hartleyNsPerCall([&] {
        fftw_execute(p);
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    });
    fftw_destroy_plan(p);
    fftw_free(in);
    fftw_free(out);
    return t;
}

double fftwDhtNs(int n, const std::vector<float>& x) {
    float* in = fftwf_alloc_real(n);
    float* out = fftwf_alloc_real(n);
    fftwf_plan p = fftwf_plan_r2r_1d(n, in, out, FFTW_DHT, FFTW_PATIENT);
    std::copy(x.begin(), x.end(), in);
    double t = hartleyNsPerCall([&] {
        fftwf_execute(p);
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    });
    fftwf_destroy_plan(p);
    fftwf_free(in);
    fftwf_free(out);
    return t;
}

// H[k] = sum x[j] cas(2 pi jk/N) with a table of the N cas values.
template <class T>
double directHartleyNs(int n, const std::vector<T>& x) {
    std::vector<T> cas(n), out(n);
    for (int m = 0; m < n; ++m) cas[m] = static_cast<T>(std::cos(2 * M_PI * m / n) + std::sin(2 * M_PI * m / n));
    return hartleyNsPerCall([&] {
        for (int k = 0; k < n; ++k) {
            T acc = 0;
            int m = 0;
            for (int j = 0; j < n; ++j) {
                acc += x[j] * cas[m];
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
void BM_Hartley(benchmark::State& state, Fixed kernel, int n) {
    std::mt19937 gen(5151u + n);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    std::vector<T> x(n), y(n);
    for (auto& v : x) v = static_cast<T>(d(gen));
    const double fftwNs = fftwDhtNs(n, x);
    const double direct = directHartleyNs<T>(n, x);
    const double ours = hartleyNsPerCall([&] {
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

const bool hartleyRegistered = [] {
    for (int single = 1; single >= 0; --single)
        for (int n = 2; n <= 64; ++n) {
            std::string name = "zdtkHartley_" + std::to_string(n) + (single ? "_32f" : "_64f");
            Fixed k = hartleyKernel(name);
            if (!k) continue;
            if (single)
                benchmark::RegisterBenchmark(name.c_str(), BM_Hartley<float>, k, n);
            else
                benchmark::RegisterBenchmark(name.c_str(), BM_Hartley<double>, k, n);
        }
    return true;
}();

}  // namespace
