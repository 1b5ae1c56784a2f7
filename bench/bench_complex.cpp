// Complex DFT kernels of every built length, direction and precision beside
// FFTW's complex plan of the same direction.
#include "fftw_peer.h"

namespace zdt::bench {
namespace {

template <class T>
void complexSet(Report& report, const Options& opt, bool inverse) {
    FixedSet<T> s;
    s.family = inverse ? "complex inverse" : "complex forward";
    s.precision = sizeof(T) == 4 ? "32fc" : "64fc";
    s.stem = inverse ? "zdtkDFTInv_CToC_" : "zdtkDFTFwd_CToC_";
    s.suffix = "_" + s.precision;
    s.input = [](int n) { return randomValues<T>(2 * n, 4242u + n); };
    s.outputCount = s.peerIn = s.peerOut = [](int n) { return size_t(2 * n); };
    s.peerInput = [](int, const std::vector<T>& x) { return x; };
    s.plan = [inverse](int n, T* in, T* out) {
        return Fftw<T>::dft(n, in, out, inverse ? FFTW_BACKWARD : FFTW_FORWARD, kPlanFlags);
    };
    benchFixedSet(report, opt, s);
}

}  // namespace

void benchComplex(Report& fftw, const Options& opt) {
    for (bool inverse : {false, true}) {
        complexSet<float>(fftw, opt, inverse);
        complexSet<double>(fftw, opt, inverse);
    }
}

}  // namespace zdt::bench
