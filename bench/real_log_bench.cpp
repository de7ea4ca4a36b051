// The logarithms and pow of the core against the C library's, a call at a time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "calc/real_functions.h"
#include "real_bench.h"

namespace {

// Times log, log2, log10 and pow of calc::real and of the C library over the same arguments, so
// that the two figures of a pair can be compared. The argument tables come from generators with
// fixed seeds, are built on first use and are then shared by the benchmarks. Each table is fetched
// before its timed loop starts, so filling it is not measured. The index step and its modulo are
// timed on both sides alike.
constexpr std::size_t COUNT = 4096;

// Arguments of a plot's kind (0 .. 1000) and over the whole normal range.
const std::vector<double>& typical() {
    static const std::vector<double> xs = [] {
        std::mt19937_64 g(1);
        std::uniform_real_distribution<double> d(0.0, 1000.0);
        std::vector<double> v(COUNT);
        for (double& x : v) x = d(g);
        return v;
    }();
    return xs;
}

const std::vector<double>& wide() {
    static const std::vector<double> xs = [] {
        std::mt19937_64 g(2);
        std::uniform_real_distribution<double> d(1.0, 2.0);
        std::vector<double> v(COUNT);
        // The exponent runs from -1000 to 999, so the values stay normal and finite. The cast
        // comes before the subtraction because g() is unsigned: a remainder of 5 must give -995,
        // not wrap round.
        for (double& x : v) x = std::ldexp(d(g), static_cast<int>(g() % 2000) - 1000);
        return v;
    }();
    return xs;
}

// pow's: x in (0, 10), y in (-10, 10), or y = 3 (a plot's x**3).
const std::vector<std::pair<double, double>>& pow_pairs(bool cube) {
    static const auto make = [](bool c) {
        std::mt19937_64 g(3);
        std::uniform_real_distribution<double> d(0.0, 10.0);
        std::vector<std::pair<double, double>> v(COUNT);
        for (auto& [x, y] : v) {
            x = d(g);
            // Maps [0, 10) onto [-10, 10): a draw of 7.5 gives 5. For cubes nothing is drawn here,
            // so their x differ from the general table's after the first pair.
            y = c ? 3.0 : 2.0 * d(g) - 10.0;
        }
        return v;
    };
    // The first call builds both tables, whichever one it asks for.
    static const auto general = make(false);
    static const auto cubes = make(true);
    return cube ? cubes : general;
}

// A plain function of one signature, since std::log is overloaded and each_call needs a double
// (*)(double) as its template argument.
double std_log(double x) {
    return std::log(x);
}
double std_log2(double x) {
    return std::log2(x);
}
double std_log10(double x) {
    return std::log10(x);
}

void BM_log_core(benchmark::State& s) {
    each_call<calc::real::log>(s, typical());
}
void BM_log_std(benchmark::State& s) {
    each_call<std_log>(s, typical());
}
void BM_log_core_wide(benchmark::State& s) {
    each_call<calc::real::log>(s, wide());
}
void BM_log_std_wide(benchmark::State& s) {
    each_call<std_log>(s, wide());
}
void BM_log2_core(benchmark::State& s) {
    each_call<calc::real::log2>(s, typical());
}
void BM_log2_std(benchmark::State& s) {
    each_call<std_log2>(s, typical());
}
void BM_log10_core(benchmark::State& s) {
    each_call<calc::real::log10>(s, typical());
}
void BM_log10_std(benchmark::State& s) {
    each_call<std_log10>(s, typical());
}

// One call at a time, as each_call.
template <typename F>
void binary(benchmark::State& state, bool cube, F f) {
    const auto& xy = pow_pairs(cube);
    std::size_t i = 0;
    for (auto _ : state) {
        // Keeps the result in use, so that the compiler cannot drop the call.
        benchmark::DoNotOptimize(f(xy[i].first, xy[i].second));
        i = (i + 1) % xy.size();
    }
}

void BM_pow_core(benchmark::State& s) {
    binary(s, false, [](double x, double y) { return calc::real::pow(x, y); });
}
void BM_pow_std(benchmark::State& s) {
    binary(s, false, [](double x, double y) { return std::pow(x, y); });
}
void BM_pow_core_cube(benchmark::State& s) {
    binary(s, true, [](double x, double y) { return calc::real::pow(x, y); });
}
void BM_pow_std_cube(benchmark::State& s) {
    binary(s, true, [](double x, double y) { return std::pow(x, y); });
}

}  // namespace

BENCHMARK(BM_log_core);
BENCHMARK(BM_log_std);
BENCHMARK(BM_log_core_wide);
BENCHMARK(BM_log_std_wide);
BENCHMARK(BM_log2_core);
BENCHMARK(BM_log2_std);
BENCHMARK(BM_log10_core);
BENCHMARK(BM_log10_std);
BENCHMARK(BM_pow_core);
BENCHMARK(BM_pow_std);
BENCHMARK(BM_pow_core_cube);
BENCHMARK(BM_pow_std_cube);
