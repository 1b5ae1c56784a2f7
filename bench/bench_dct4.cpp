// DCT-IV of every power-of-two length from 2 to 8192 in both precisions,
// beside FFTW's r2r plan of kind REDFT11 (which computes twice the DCT-IV;
// the factor does not change the work).
#include "fftw_peer.h"

namespace zdt::bench {
namespace {

template <class T>
struct Dct4Api;
template <>
struct Dct4Api<float> {
    using Setup = DCT4Setup_32f;
    static Status init(Setup** s, int n) { return zdtkDCT4InitAlloc_32f(s, n); }
    static Status run(const float* x, float* y, Setup* s) { return zdtkDCT4_32f(x, y, s); }
    static Status free(Setup* s) { return zdtkDCT4Free_32f(s); }
};
template <>
struct Dct4Api<double> {
    using Setup = DCT4Setup_64f;
    static Status init(Setup** s, int n) { return zdtkDCT4InitAlloc_64f(s, n); }
    static Status run(const double* x, double* y, Setup* s) { return zdtkDCT4_64f(x, y, s); }
    static Status free(Setup* s) { return zdtkDCT4Free_64f(s); }
};

template <class T>
void dct4Set(Report& report, const Options& opt) {
    const std::string precision = sizeof(T) == 4 ? "32f" : "64f";
    if (!report.wants("DCT-IV", precision)) return;
    for (int n = 2; n <= 8192; n *= 2) {
        typename Dct4Api<T>::Setup* setup = nullptr;
        if (Dct4Api<T>::init(&setup, n) != StatusOk) continue;
        const std::vector<T> x = randomValues<T>(n, 4321u + n);
        std::vector<T> y(n);
        Peer<T> peer(n, n, [n](T* in, T* out) { return Fftw<T>::r2r(n, in, out, FFTW_REDFT11, kPlanFlags); }, x);
        report.add("DCT-IV", precision, n,
                   timePair(opt, [&] { Dct4Api<T>::run(x.data(), y.data(), setup); }, [&] { peer.run(); }));
        Dct4Api<T>::free(setup);
    }
}

}  // namespace

void benchDct4(Report& fftw, const Options& opt) {
    dct4Set<float>(fftw, opt);
    dct4Set<double>(fftw, opt);
}

}  // namespace zdt::bench
