// Timing scaffolding shared by every benchmark family: the kernel lookup by
// exported name, the interleaved timing of a library call beside its peer
// (FFTW's plan for the same transform, or a plain loop), and the table of
// rows with one summary line per set and per family.
#ifndef ZDT_BENCH_HARNESS_H
#define ZDT_BENCH_HARNESS_H

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "zdtk.h"

namespace zdt::bench {

// Every fixed-length kernel: source, destination, scale flag.
using FixedKernel = Status(ZDTK_CALL*)(const void*, void*, ScaleFlag);

// The exported kernel of that name, or null when the build does not offer it.
FixedKernel fixedKernel(const std::string& name);

struct Options {
    std::string only;     // run only the sets whose name contains this text
    double minMs = 5.0;   // every timed run lasts at least this long
    int rounds = 5;       // alternating runs of the library and its peer; the best of each counts
    bool allLayouts = false;  // real DFTs: Pack and Perm beside CCS
};

// A store the compiler must assume is read: keeps a plain loop's results alive.
inline void keep(const void* p) { asm volatile("" : : "r"(p) : "memory"); }

// ns per call of `ours` and of `peer`, timed in alternating runs.
struct Timing {
    double ours;
    double peer;
};
Timing timePair(const Options& opt, const std::function<void()>& ours, const std::function<void()>& peer);

// Uniform values in [-1, 1) from a fixed seed, so that every run sees the same inputs.
template <class T>
std::vector<T> randomValues(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    std::vector<T> v(n);
    for (auto& x : v) x = static_cast<T>(d(gen));
    return v;
}

// Rows of one set (family x precision) and the summaries.
class Report {
public:
    // withPrimes: the summaries also give the worst ratio at the prime lengths >= 11.
    Report(const Options& opt, std::string peerName, bool withPrimes)
        : opt_(opt), peer_(std::move(peerName)), withPrimes_(withPrimes) {}
    bool wants(const std::string& family, const std::string& precision) const;
    void add(const std::string& family, const std::string& precision, int length, const Timing& t);
    // Summary lines: one per set, one per family, in the order the rows came.
    void summary() const;

private:
    struct Row {
        std::string family, precision;
        int length;
        double ours, peer;
    };
    void line(const std::string& what, const std::vector<const Row*>& rows) const;
    const Options& opt_;
    std::string peer_;
    bool withPrimes_;
    std::vector<Row> rows_;
};

// The families; each adds its rows to the report.
void benchComplex(Report& fftw, const Options& opt);
void benchRealForward(Report& fftw, const Options& opt);
void benchRealInverse(Report& fftw, const Options& opt);
void benchHartley(Report& fftw, const Options& opt);
void benchDct4(Report& fftw, const Options& opt);
void benchWht(Report& loop, const Options& opt);

}  // namespace zdt::bench

#endif
