// DCT-IV of every power-of-two length from 2 to 8192 in both precisions,
// beside FFTW's r2r plan of kind REDFT11 (which computes twice the DCT-IV;
// the factor does not change the work).  Names: DCT4_<precision>/<who>/<N>.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cstdint>
#include <random>
#include <vector>

#include "zdtk.h"

namespace {

template <class T>
std::vector<T> input(int n) {
    std::mt19937 gen(4321u);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    std::vector<T> v(n);
    for (auto& x : v) x = static_cast<T>(d(gen));
    return v;
}

void ours32(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DCT4Setup_32f* s = nullptr;
    if (zdtkDCT4InitAlloc_32f(&s, n) != StatusOk) {
        state.SkipWithError("setup failed");
        return;
    }
    auto x = input<float>(n);
    std::vector<float> y(n);
    for (auto _ : state) {
        zdtkDCT4_32f(x.data(), y.data(), s);
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    zdtkDCT4Free_32f(s);
}

void ours64(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DCT4Setup_64f* s = nullptr;
    if (zdtkDCT4InitAlloc_64f(&s, n) != StatusOk) {
        state.SkipWithError("setup failed");
        return;
    }
    auto x = input<double>(n);
    std::vector<double> y(n);
    for (auto _ : state) {
        zdtkDCT4_64f(x.data(), y.data(), s);
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    zdtkDCT4Free_64f(s);
}

void fftw32(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    float* x = fftwf_alloc_real(n);
    float* y = fftwf_alloc_real(n);
    fftwf_plan p = fftwf_plan_r2r_1d(n, x, y, FFTW_REDFT11, FFTW_MEASURE);
    auto v = input<float>(n);
    for (int i = 0; i < n; ++i) x[i] = v[i];
    for (auto _ : state) {
        fftwf_execute(p);
        benchmark::DoNotOptimize(y);
        benchmark::ClobberMemory();
    }
    fftwf_destroy_plan(p);
    fftwf_free(x);
    fftwf_free(y);
}

void fftw64(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double* x = fftw_alloc_real(n);
    double* y = fftw_alloc_real(n);
    fftw_plan p = fftw_plan_r2r_1d(n, x, y, FFTW_REDFT11, FFTW_MEASURE);
    auto v = input<double>(n);
    for (int i = 0; i < n; ++i) x[i] = v[i];
    for (auto _ : state) {
        fftw_execute(p);
        benchmark::DoNotOptimize(y);
        benchmark::ClobberMemory();
    }
    fftw_destroy_plan(p);
    fftw_free(x);
    fftw_free(y);
}

void lengths(benchmark::internal::Benchmark* b) {
    for (int n = 2; n <= 8192; n *= 2) b->Arg(n);
}

BENCHMARK(ours32)->Name("DCT4_32f/zdtk")->Apply(lengths);
BENCHMARK(fftw32)->Name("DCT4_32f/fftw")->Apply(lengths);
BENCHMARK(ours64)->Name("DCT4_64f/zdtk")->Apply(lengths);
BENCHMARK(fftw64)->Name("DCT4_64f/fftw")->Apply(lengths);

}  // namespace
