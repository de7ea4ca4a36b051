// The logarithms and pow of the core against the C library's, a call at a time.
#include <benchmark/benchmark.h>
