// The one entry point of the benchmark executable: every benchmark of this folder registers
// itself and is run from here.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
