/*
 * Finds library kernels by exported name, times a library call against its peer and reports the
 * results. A timing first calibrates a repetition count for each side, then keeps the fastest of
 * several alternating runs. Each result is printed at once and stored as a row; the summary groups
 * the stored rows by set and by family, so it must come after the benchmarks have added theirs.
 */
#include "harness.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace zdt::bench {

FixedKernel fixedKernel(const std::string& name) {
#ifdef _WIN32
    // GetModuleHandleA loads nothing, so the DLL must already be in the process at the first call;
    // the static keeps that answer, null included.
    static HMODULE h = GetModuleHandleA("zdtkrnvq-7.0.dll");
    return h ? reinterpret_cast<FixedKernel>(reinterpret_cast<void*>(GetProcAddress(h, name.c_str()))) : nullptr;
#else
    // RTLD_NOLOAD yields a handle only if the library is already loaded.
    static void* h = dlopen("libzdtkrnvq.so", RTLD_NOW | RTLD_NOLOAD);
    return h ? reinterpret_cast<FixedKernel>(dlsym(h, name.c_str())) : nullptr;
#endif
}

namespace {

using Clock = std::chrono::steady_clock;

// Returns the total, not the time per call: one pair of clock reads spans all repetitions, which
// spreads their cost thin.
double runNs(const std::function<void()>& f, long reps) {
    const auto t0 = Clock::now();
    for (long i = 0; i < reps; ++i) f();
    return std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
}

// The repetition count whose run lasts at least minMs.
long calibrate(const std::function<void()>& f, double minMs) {
    // Doubling from 16, a 100 ns call with a 5 ms minimum ends at 65536 repetitions, about 6.55
    // ms.
    long reps = 16;
    while (runNs(f, reps) < minMs * 1e6) reps *= 2;
    return reps;
}

bool isPrime(int n) {
    if (n < 2) return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

}  // namespace

Timing timePair(const Options& opt, const std::function<void()>& ours, const std::function<void()>& peer) {
    const long repsOurs = calibrate(ours, opt.minMs), repsPeer = calibrate(peer, opt.minMs);
    Timing t{1e300, 1e300};
    // Alternating lets a slow spell of the machine hit both sides, and the minimum discards the
    // slowed rounds.
    for (int r = 0; r < opt.rounds; ++r) {
        t.ours = std::min(t.ours, runNs(ours, repsOurs) / repsOurs);
        t.peer = std::min(t.peer, runNs(peer, repsPeer) / repsPeer);
    }
    return t;
}

bool Report::wants(const std::string& family, const std::string& precision) const {
    // The filter may span the joining space: "inverse 64fc" selects "complex inverse 64fc".
    return (family + " " + precision).find(opt_.only) != std::string::npos;
}

void Report::add(const std::string& family, const std::string& precision, int length, const Timing& t) {
    rows_.push_back({family, precision, length, t.ours, t.peer});
    std::printf("%-22s %-5s %6d  zdtk %10.1f ns  %-5s %10.1f ns  ratio %6.3f\n", family.c_str(), precision.c_str(),
                length, t.ours, peer_.c_str(), t.peer, t.ours / t.peer);
    std::fflush(stdout);
}

void Report::line(const std::string& what, const std::vector<const Row*>& rows) const {
    if (rows.empty()) return;
    int below = 0;
    double logSum = 0;
    const Row* worst = rows.front();
    // Stays 0 when no prime length from 11 up occurs, which suppresses that part of the line.
    double worstPrime = 0;
    for (const Row* r : rows) {
        const double q = r->ours / r->peer;
        below += q <= 1.0;
        // Summing logs gives the geometric mean, in which ratios 0.5 and 2 cancel to 1.
        logSum += std::log(q);
        if (q > worst->ours / worst->peer) worst = r;
        if (r->length >= 11 && isPrime(r->length)) worstPrime = std::max(worstPrime, q);
    }
    std::printf("summary %-28s %3d of %3d at or below %s, geometric mean %.3f, worst %.3f (%s %d)", what.c_str(),
                below, int(rows.size()), peer_.c_str(), std::exp(logSum / rows.size()), worst->ours / worst->peer,
                worst->precision.c_str(), worst->length);
    if (withPrimes_ && worstPrime > 0) std::printf(", worst prime >= 11 %.3f", worstPrime);
    std::printf("\n");
}

void Report::summary() const {
    std::vector<std::string> sets, families;
    for (const Row& r : rows_) {
        const std::string s = r.family + " " + r.precision;
        if (std::find(sets.begin(), sets.end(), s) == sets.end()) sets.push_back(s);
        if (std::find(families.begin(), families.end(), r.family) == families.end()) families.push_back(r.family);
    }
    for (const std::string& s : sets) {
        // Pointers into rows_ stay valid because nothing is added during the summary.
        std::vector<const Row*> rows;
        for (const Row& r : rows_)
            if (r.family + " " + r.precision == s) rows.push_back(&r);
        line(s, rows);
    }
    for (const std::string& f : families) {
        std::vector<const Row*> rows;
        for (const Row& r : rows_)
            if (r.family == f) rows.push_back(&r);
        line(f + " (all)", rows);
    }
}

}  // namespace zdt::bench
