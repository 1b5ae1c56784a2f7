// Real inverse DFT kernels of every built length, layout and precision, beside
// FFTW's best c2r plan for the same transform (FFTW_PATIENT, out of place,
// input preserved) and a direct O(N^2) evaluation with a table of the roots.
// Counters: ns/call of the kernel, fftw_ns and direct_ns per call, and
// ratio = kernel / FFTW (below 1 is faster than FFTW).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fftw3.h>

#include <chrono>
#include <cmath>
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

// FFTW's c2r transform of the half spectrum re[k] + i im[k], k = 0..N/2.
template <class T>
struct Fftw;
template <>
struct Fftw<double> {
    static double ns(int n, const std::vector<double>& re, const std::vector<double>& im) {
        auto* in = fftw_alloc_complex(n / 2 + 1);
        auto* out = fftw_alloc_real(n);
        fftw_plan p = fftw_plan_dft_c2r_1d(n, in, out, FFTW_PATIENT | FFTW_PRESERVE_INPUT);
        for (int k = 0; 2 * k <= n; ++k) {
            in[k][0] = re[k];
            in[k][1] = im[k];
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
    static double ns(int n, const std::vector<float>& re, const std::vector<float>& im) {
        auto* in = fftwf_alloc_complex(n / 2 + 1);
        auto* out = fftwf_alloc_real(n);
        fftwf_plan p = fftwf_plan_dft_c2r_1d(n, in, out, FFTW_PATIENT | FFTW_PRESERVE_INPUT);
        for (int k = 0; 2 * k <= n; ++k) {
            in[k][0] = re[k];
            in[k][1] = im[k];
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

// Direct evaluation: x[n] = Re 0 + (-1)^n Re N/2 + 2 sum (Re k cos - Im k sin).
template <class T>
double directNs(int n, const std::vector<T>& re, const std::vector<T>& im) {
    std::vector<T> c(n), s(n), out(n);
    for (int m = 0; m < n; ++m) {
        c[m] = static_cast<T>(std::cos(2 * M_PI * m / n));
        s[m] = static_cast<T>(std::sin(2 * M_PI * m / n));
    }
    return nsPerCall([&] {
        for (int j = 0; j < n; ++j) {
            T acc = re[0];
            if (n % 2 == 0) acc += (j % 2 ? -re[n / 2] : re[n / 2]);
            int m = 0;
            for (int k = 1; 2 * k < n; ++k) {
                m += j;
                if (m >= n) m -= n;
                acc += 2 * (re[k] * c[m] - im[k] * s[m]);
            }
            out[j] = acc;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    });
}

enum Layout { CCS, Pack, Perm };

template <class T>
void BM_RealInverse(benchmark::State& state, Fixed kernel, int n, int layout) {
    std::mt19937 gen(4242u + n);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    std::vector<T> re(n / 2 + 1, T(0)), im(n / 2 + 1, T(0));
    for (int k = 0; 2 * k <= n; ++k) {
        re[k] = static_cast<T>(d(gen));
        if (k > 0 && 2 * k < n) im[k] = static_cast<T>(d(gen));
    }
    // The layout array of the spectrum.
    std::vector<T> src(2 * (n / 2 + 1), T(0)), y(n);
    for (int k = 0; 2 * k <= n; ++k) {
        bool unpaired = k == 0 || 2 * k == n;
        if (layout == CCS) {
            src[2 * k] = re[k];
            src[2 * k + 1] = im[k];
        } else if (k == 0) {
            src[0] = re[0];
        } else if (2 * k == n) {
            src[layout == Perm ? 1 : n - 1] = re[k];
        } else if (!unpaired) {
            int base = (layout == Perm && n % 2 == 0) ? 2 * k : 2 * k - 1;
            src[base] = re[k];
            src[base + 1] = im[k];
        }
    }
    const double fftwNs = Fftw<T>::ns(n, re, im);
    const double direct = directNs<T>(n, re, im);
    const double ours = nsPerCall([&] {
        kernel(src.data(), y.data(), ScaleNone);
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    });
    for (auto _ : state) {
        kernel(src.data(), y.data(), ScaleNone);
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    state.counters["ns/call"] = ours;
    state.counters["fftw_ns"] = fftwNs;
    state.counters["direct_ns"] = direct;
    state.counters["ratio"] = ours / fftwNs;
}

const bool registered = [] {
    const char* names[] = {"CCSToR_", "PackToR_", "PermToR_"};
    for (int layout = 0; layout < 3; ++layout)
        for (int single = 1; single >= 0; --single)
            for (int n = 2; n <= 64; ++n) {
                std::string name = std::string("zdtkDFTInv_") + names[layout] + std::to_string(n) +
                                   (single ? "_32f" : "_64f");
                Fixed k = kernelByName(name);
                if (!k) continue;
                if (single)
                    benchmark::RegisterBenchmark(name.c_str(), BM_RealInverse<float>, k, n, layout);
                else
                    benchmark::RegisterBenchmark(name.c_str(), BM_RealInverse<double>, k, n, layout);
            }
    return true;
}();

}  // namespace
