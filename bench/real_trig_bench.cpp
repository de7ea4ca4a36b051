// sin, cos and tan of the core against the C library's, a call at a time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "calc/real_functions.h"
#include "calc/real_mpfr.h"
#include "real_bench.h"

namespace {

// 4096 arguments uniform in [-high, high] (fixed seed), or, with high 0, of random exponents
// from 2**20 to 2**1000 (Payne-Hanek's range: a plot of sin(x*1e10) and the like).
std::vector<double> arguments(double high) {
    std::mt19937_64 rng(42);
    std::vector<double> xs(4096);
    for (double& x : xs) {
        if (high > 0) {
            x = std::uniform_real_distribution<double>(-high, high)(rng);
        } else {
            const double m = std::uniform_real_distribution<double>(1, 2)(rng);
            x = std::ldexp(m, 20 + static_cast<int>(rng() % 980));
        }
    }
    return xs;
}

template <double (*F)(double)>
void run(benchmark::State& state) {
    each_call<F>(state, arguments(static_cast<double>(state.range(0))));
}

double std_sin(double x) {
    return std::sin(x);
}
double std_cos(double x) {
    return std::cos(x);
}
double std_tan(double x) {
    return std::tan(x);
}

// The ranges: |x| < 4, < 1e6, < 1e16, and 0 for 2**20 .. 2**1000.
void ranges(benchmark::internal::Benchmark* b) {
    for (const std::int64_t high :
         {std::int64_t{4}, std::int64_t{1000000}, std::int64_t{10000000000000000}, std::int64_t{0}})
        b->Arg(high);
}

}  // namespace

BENCHMARK(run<calc::real::sin>)->Name("trig/core_sin")->Apply(ranges);
BENCHMARK(run<std_sin>)->Name("trig/std_sin")->Apply(ranges);
BENCHMARK(run<calc::real::cos>)->Name("trig/core_cos")->Apply(ranges);
BENCHMARK(run<std_cos>)->Name("trig/std_cos")->Apply(ranges);
BENCHMARK(run<calc::real::tan>)->Name("trig/core_tan")->Apply(ranges);
BENCHMARK(run<std_tan>)->Name("trig/std_tan")->Apply(ranges);
BENCHMARK(run<calc::real::mpfr::sin>)->Name("trig/mpfr_sin")->Arg(4)->Arg(0);
