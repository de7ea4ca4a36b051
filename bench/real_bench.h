// What the two halves of real_bench share.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

// F over `xs`, one call at a time and round again: the time of one call.
template <double (*F)(double)>
void each_call(benchmark::State& state, const std::vector<double>& xs) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(F(xs[i]));
        i = (i + 1) % xs.size();
    }
}
