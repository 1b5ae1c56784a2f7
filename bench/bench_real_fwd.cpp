// Real forward DFT kernels of every built length and precision (CCS, and with
// --all-layouts also Pack and Perm) beside FFTW's real-to-complex plan.
#include "fftw_peer.h"

namespace zdt::bench {
namespace {

template <class T>
void realForwardSet(Report& report, const Options& opt, const std::string& layout) {
    FixedSet<T> s;
    s.family = "real forward " + layout;
    s.precision = sizeof(T) == 4 ? "32f" : "64f";
    s.stem = "zdtkDFTFwd_RTo" + layout + "_";
    s.suffix = "_" + s.precision;
    s.input = [](int n) { return randomValues<T>(n, 5151u + n); };
    s.outputCount = [](int n) { return size_t(n + 2); };
    s.peerIn = [](int n) { return size_t(n); };
    s.peerOut = [](int n) { return size_t(2 * (n / 2 + 1)); };
    s.peerInput = [](int, const std::vector<T>& x) { return x; };
    s.plan = [](int n, T* in, T* out) { return Fftw<T>::r2c(n, in, out, kPlanFlags); };
    benchFixedSet(report, opt, s);
}

}  // namespace

void benchRealForward(Report& fftw, const Options& opt) {
    std::vector<std::string> layouts{"CCS"};
    if (opt.allLayouts) layouts = {"CCS", "Pack", "Perm"};
    for (const std::string& layout : layouts) {
        realForwardSet<float>(fftw, opt, layout);
        realForwardSet<double>(fftw, opt, layout);
    }
}

}  // namespace zdt::bench
