// One entry point for every benchmark file in this folder: each file only registers its cases.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
