// Benchmark of every kernel family beside FFTW's PATIENT plan for the same
// transform (the Walsh-Hadamard transform beside a plain loop), one process,
// the same inputs.  Per family, length and precision it prints ns per call of
// the library and of FFTW and their ratio (below 1: faster than FFTW), then a
// summary line per set and per family.
//
// Options: --only TEXT (sets whose name contains TEXT, e.g. "complex forward 64fc"),
// --min-ms MS (shortest timed run, default 5), --rounds R (default 5),
// --all-layouts (real DFTs in Pack and Perm too), and on 32-bit Windows
// --pc 53|64 (x87 precision control of the run, default 53 bits, as a
// Windows program starts).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(_WIN32) && !defined(_WIN64)
#include <float.h>
#endif

#include "harness.h"

int main(int argc, char** argv) {
    zdt::bench::Options opt;
    int pc = 53;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--only" && hasValue) {
            opt.only = argv[++i];
        } else if (a == "--min-ms" && hasValue) {
            opt.minMs = std::atof(argv[++i]);
        } else if (a == "--rounds" && hasValue) {
            opt.rounds = std::atoi(argv[++i]);
        } else if (a == "--all-layouts") {
            opt.allLayouts = true;
        } else if (a == "--pc" && hasValue) {
            pc = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--only TEXT] [--min-ms MS] [--rounds R] [--all-layouts] [--pc 53|64]\n",
                         argv[0]);
            return 2;
        }
    }
#if defined(_WIN32) && !defined(_WIN64)
    // A Windows program runs at 53-bit precision control; set it whatever the
    // C runtime's start-up left, or 64 bits when asked.
    _controlfp(pc == 64 ? _PC_64 : _PC_53, _MCW_PC);
    std::printf("x87 precision control: %d bits\n", pc == 64 ? 64 : 53);
#else
    (void)pc;
#endif
    zdt::bench::Report fftw(opt, "fftw", true);
    zdt::bench::benchComplex(fftw, opt);
    zdt::bench::benchRealForward(fftw, opt);
    zdt::bench::benchRealInverse(fftw, opt);
    zdt::bench::benchHartley(fftw, opt);
    zdt::bench::benchDct4(fftw, opt);
    zdt::bench::Report loop(opt, "loop", false);
    zdt::bench::benchWht(loop, opt);
    fftw.summary();
    loop.summary();
    return 0;
}
