// Benchmarks: every kernel beside FFTW's plan for the same transform and a
// direct O(N^2) evaluation.  Kernel suites register themselves from their own
// files; this file holds the shared main.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
