// Real inverse DFT kernels of every built length and precision (from CCS, and
// with --all-layouts also from Pack and Perm) beside FFTW's complex-to-real
// plan on the same half spectrum (input preserved, as the kernels preserve it).
#include "fftw_peer.h"

namespace zdt::bench {
namespace {

enum Layout { CCS, Pack, Perm };

// The half spectrum re[k] + i im[k], k = 0..N/2, with Im 0 (and Im N/2 for
// even N) zero, as FFTW's interleaved array.
template <class T>
std::vector<T> halfSpectrum(int n) {
    std::vector<T> v = randomValues<T>(2 * (n / 2 + 1), 4242u + n);
    v[1] = 0;
    if (n % 2 == 0) v[n + 1] = 0;
    return v;
}

// The same spectrum in the kernel's layout.
template <class T>
std::vector<T> inLayout(int n, Layout layout) {
    const std::vector<T> h = halfSpectrum<T>(n);
    if (layout == CCS) return h;
    std::vector<T> src(n, T(0));
    src[0] = h[0];
    for (int k = 1; 2 * k <= n; ++k) {
        if (2 * k == n) {
            src[layout == Perm ? 1 : n - 1] = h[2 * k];
        } else {
            const int base = (layout == Perm && n % 2 == 0) ? 2 * k : 2 * k - 1;
            src[base] = h[2 * k];
            src[base + 1] = h[2 * k + 1];
        }
    }
    return src;
}

template <class T>
void realInverseSet(Report& report, const Options& opt, Layout layout) {
    static const char* names[] = {"CCS", "Pack", "Perm"};
    FixedSet<T> s;
    s.family = std::string("real inverse ") + names[layout];
    s.precision = sizeof(T) == 4 ? "32f" : "64f";
    s.stem = std::string("zdtkDFTInv_") + names[layout] + "ToR_";
    s.suffix = "_" + s.precision;
    s.input = [layout](int n) { return inLayout<T>(n, layout); };
    s.outputCount = [](int n) { return size_t(n); };
    s.peerIn = [](int n) { return size_t(2 * (n / 2 + 1)); };
    s.peerOut = [](int n) { return size_t(n); };
    s.peerInput = [](int n, const std::vector<T>&) { return halfSpectrum<T>(n); };
    s.plan = [](int n, T* in, T* out) { return Fftw<T>::c2r(n, in, out, kPlanFlags | FFTW_PRESERVE_INPUT); };
    benchFixedSet(report, opt, s);
}

}  // namespace

void benchRealInverse(Report& fftw, const Options& opt) {
    std::vector<Layout> layouts{CCS};
    if (opt.allLayouts) layouts = {CCS, Pack, Perm};
    for (Layout layout : layouts) {
        realInverseSet<float>(fftw, opt, layout);
        realInverseSet<double>(fftw, opt, layout);
    }
}

}  // namespace zdt::bench
