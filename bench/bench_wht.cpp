// Walsh-Hadamard kernels of every order and precision beside a plain in-place
// iterative transform (ascending spans, then the scale), compiled with the same
// flags.  Counters: ns per call and additions (sums and differences) per ns.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <chrono>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "zdtk.h"

namespace {

template <class T>
struct WhtApi;

template <>
struct WhtApi<float> {
    using Kernel = Status(ZDTK_CALL*)(const float*, float*, ScaleFlag, void*);
    static Kernel kernel(int order) {
        static const Kernel k[13] = {zdtkWHT_1_32f, zdtkWHT_2_32f,  zdtkWHT_3_32f,  zdtkWHT_4_32f, zdtkWHT_5_32f,
                                     zdtkWHT_6_32f, zdtkWHT_7_32f,  zdtkWHT_8_32f,  zdtkWHT_9_32f, zdtkWHT_10_32f,
                                     zdtkWHT_11_32f, zdtkWHT_12_32f, zdtkWHT_13_32f};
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

template <class T>
std::vector<T> whtInput(size_t n) {
    std::mt19937 gen(12345u);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    std::vector<T> v(n);
    for (auto& x : v) x = static_cast<T>(d(gen));
    return v;
}

// ns per call and additions (N * order / 2 sums and as many differences) per ns,
// from the wall time of the timed loop.
void whtCounters(benchmark::State& state, int order, std::chrono::steady_clock::time_point start) {
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    const double calls = double(state.iterations());
    const double n = double(int64_t(1) << order);
    state.counters["ns/call"] = ns / calls;
    state.counters["add/ns"] = n * order * calls / ns;
}

// The library kernel with a caller's buffer, flag 4.
template <class T>
void BM_WHT(benchmark::State& state) {
    const int order = int(state.range(0));
    const size_t n = size_t(1) << order;
    const std::vector<T> x = whtInput<T>(n);
    std::vector<T> y(n);
    std::vector<unsigned char> buffer(size_t(WhtApi<T>::bufferBytes(order)) + 1);
    const auto kernel = WhtApi<T>::kernel(order);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        kernel(x.data(), y.data(), ScaleSymmetric, buffer.data());
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    whtCounters(state, order, start);
}

// The plain loop: copy, spans 1, 2, ..., N/2 in place, multiply by the scale.
template <class T>
void BM_WHTLoop(benchmark::State& state) {
    const int order = int(state.range(0));
    const size_t n = size_t(1) << order;
    const std::vector<T> x = whtInput<T>(n);
    std::vector<T> y(n);
    const T s = static_cast<T>(1.0 / std::sqrt(double(n)));
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        T* a = y.data();
        std::memcpy(a, x.data(), n * sizeof(T));
        for (size_t h = 1; h < n; h *= 2)
            for (size_t i = 0; i < n; i += 2 * h)
                for (size_t j = i; j < i + h; ++j) {
                    const T u = a[j], v = a[j + h];
                    a[j] = u + v;
                    a[j + h] = u - v;
                }
        for (size_t k = 0; k < n; ++k) a[k] = a[k] * s;
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    whtCounters(state, order, start);
}

// Each kernel right beside its loop, so that both see the same machine state.
const bool kWhtRegistered = [] {
    for (int order = 1; order <= 13; ++order) {
        benchmark::RegisterBenchmark("WHT_32f", BM_WHT<float>)->Arg(order);
        benchmark::RegisterBenchmark("WHTLoop_32f", BM_WHTLoop<float>)->Arg(order);
    }
    for (int order = 1; order <= 13; ++order) {
        benchmark::RegisterBenchmark("WHT_64f", BM_WHT<double>)->Arg(order);
        benchmark::RegisterBenchmark("WHTLoop_64f", BM_WHTLoop<double>)->Arg(order);
    }
    return true;
}();

}  // namespace
