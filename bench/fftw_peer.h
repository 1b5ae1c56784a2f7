// FFTW as the peer of the library's kernels: one interface over its double and
// single precision APIs, a plan with its own aligned buffers, and the loop that
// times every built length of one fixed-length kernel set beside its plan.
#ifndef ZDT_BENCH_FFTW_PEER_H
#define ZDT_BENCH_FFTW_PEER_H

#include <fftw3.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "harness.h"

namespace zdt::bench {

// Every plan is made with FFTW_PATIENT and run out of place.
constexpr unsigned kPlanFlags = FFTW_PATIENT;

template <class T>
struct Fftw;

template <>
struct Fftw<double> {
    using Plan = fftw_plan;
    static double* alloc(size_t n) { return fftw_alloc_real(n); }
    static void free(double* p) { fftw_free(p); }
    static Plan dft(int n, double* in, double* out, int sign, unsigned f) {
        return fftw_plan_dft_1d(n, reinterpret_cast<fftw_complex*>(in), reinterpret_cast<fftw_complex*>(out), sign,
                                f);
    }
    static Plan r2c(int n, double* in, double* out, unsigned f) {
        return fftw_plan_dft_r2c_1d(n, in, reinterpret_cast<fftw_complex*>(out), f);
    }
    static Plan c2r(int n, double* in, double* out, unsigned f) {
        return fftw_plan_dft_c2r_1d(n, reinterpret_cast<fftw_complex*>(in), out, f);
    }
    static Plan r2r(int n, double* in, double* out, fftw_r2r_kind kind, unsigned f) {
        return fftw_plan_r2r_1d(n, in, out, kind, f);
    }
    static void execute(Plan p) { fftw_execute(p); }
    static void destroy(Plan p) { fftw_destroy_plan(p); }
};

template <>
struct Fftw<float> {
    using Plan = fftwf_plan;
    static float* alloc(size_t n) { return fftwf_alloc_real(n); }
    static void free(float* p) { fftwf_free(p); }
    static Plan dft(int n, float* in, float* out, int sign, unsigned f) {
        return fftwf_plan_dft_1d(n, reinterpret_cast<fftwf_complex*>(in), reinterpret_cast<fftwf_complex*>(out),
                                 sign, f);
    }
    static Plan r2c(int n, float* in, float* out, unsigned f) {
        return fftwf_plan_dft_r2c_1d(n, in, reinterpret_cast<fftwf_complex*>(out), f);
    }
    static Plan c2r(int n, float* in, float* out, unsigned f) {
        return fftwf_plan_dft_c2r_1d(n, reinterpret_cast<fftwf_complex*>(in), out, f);
    }
    static Plan r2r(int n, float* in, float* out, fftw_r2r_kind kind, unsigned f) {
        return fftwf_plan_r2r_1d(n, in, out, kind, f);
    }
    static void execute(Plan p) { fftwf_execute(p); }
    static void destroy(Plan p) { fftwf_destroy_plan(p); }
};

// A plan over its own buffers of inCount and outCount values.  Planning may
// overwrite the input buffer, so the input is copied in after it.
template <class T>
class Peer {
public:
    using Plan = typename Fftw<T>::Plan;
    Peer(size_t inCount, size_t outCount, const std::function<Plan(T*, T*)>& make, const std::vector<T>& input)
        : in_(Fftw<T>::alloc(inCount)), out_(Fftw<T>::alloc(outCount)) {
        std::fill(in_, in_ + inCount, T(0));
        plan_ = make(in_, out_);
        std::copy(input.begin(), input.begin() + std::min(input.size(), inCount), in_);
    }
    ~Peer() {
        Fftw<T>::destroy(plan_);
        Fftw<T>::free(in_);
        Fftw<T>::free(out_);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    void run() const { Fftw<T>::execute(plan_); }

private:
    T* in_;
    T* out_;
    Plan plan_;
};

// One fixed-length set: for every length 2..64 whose kernel `stem N suffix` the
// build exports, the kernel on `input(n)` (its source array) beside FFTW's plan
// `peer(n)` on the same values in FFTW's own order (`peerInput(n, source)`).
template <class T>
struct FixedSet {
    std::string family, precision, stem, suffix;
    std::function<std::vector<T>(int)> input;           // the kernel's source array
    std::function<size_t(int)> outputCount;              // values the kernel writes
    std::function<size_t(int)> peerIn, peerOut;         // values in FFTW's buffers
    std::function<std::vector<T>(int, const std::vector<T>&)> peerInput;
    std::function<typename Fftw<T>::Plan(int, T*, T*)> plan;
};

template <class T>
void benchFixedSet(Report& report, const Options& opt, const FixedSet<T>& s) {
    if (!report.wants(s.family, s.precision)) return;
    for (int n = 2; n <= 64; ++n) {
        const FixedKernel kernel = fixedKernel(s.stem + std::to_string(n) + s.suffix);
        if (!kernel) continue;
        const std::vector<T> x = s.input(n);
        std::vector<T> y(s.outputCount(n));
        Peer<T> peer(s.peerIn(n), s.peerOut(n), [&](T* in, T* out) { return s.plan(n, in, out); },
                     s.peerInput(n, x));
        report.add(s.family, s.precision, n,
                   timePair(opt, [&] { kernel(x.data(), y.data(), ScaleNone); }, [&] { peer.run(); }));
    }
}

}  // namespace zdt::bench

#endif
