// Hartley kernels of every built length and precision beside FFTW's r2r plan
// of kind FFTW_DHT.
#include "fftw_peer.h"

namespace zdt::bench {
namespace {

template <class T>
void hartleySet(Report& report, const Options& opt) {
    FixedSet<T> s;
    s.family = "Hartley";
    s.precision = sizeof(T) == 4 ? "32f" : "64f";
    s.stem = "zdtkHartley_";
    s.suffix = "_" + s.precision;
    s.input = [](int n) { return randomValues<T>(n, 5151u + n); };
    s.outputCount = s.peerIn = s.peerOut = [](int n) { return size_t(n); };
    s.peerInput = [](int, const std::vector<T>& x) { return x; };
    s.plan = [](int n, T* in, T* out) { return Fftw<T>::r2r(n, in, out, FFTW_DHT, kPlanFlags); };
    benchFixedSet(report, opt, s);
}

}  // namespace

void benchHartley(Report& fftw, const Options& opt) {
    hartleySet<float>(fftw, opt);
    hartleySet<double>(fftw, opt);
}

}  // namespace zdt::bench
