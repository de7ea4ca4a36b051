// Speed of the numeric core on the paths users wait for: a keypad result, a
// plot of 401 samples, and the largest integers that still have a text. Three
// of them have a raw reference in the same binary (a plain loop, GMP alone),
// and the run ends with each one's ratio to its reference, which holds steadier
// than the times themselves on a busy machine.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/expression.h"
#include "calc/formatting.h"
#include "calc/functions.h"
#include "calc/real_functions.h"

namespace {

using calc::Number;

// "=" on the keypad: text in, shown text out.
void BM_KeypadResult(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<std::string> shown;
        if (const calc::Result value = calc::safe_eval("12.5*(3+4)/7-2**10")) {
            shown = calc::number_to_text(calc::round_places(*value, 10));
        }
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_KeypadResult);

// One plot as the Graphing panel draws it: bind the six functions, compile the
// text once, evaluate it for x from -10 to 10 in 400 steps; failed samples
// (x = 0 for 1/x, x < 0 for sqrt) come back as EvalError.
void BM_Plot(benchmark::State& state, const char* text) {
    std::vector<Number> xs;
    for (int i = 0; i <= 400; ++i) xs.emplace_back(-10.0 + 20.0 * i / 400);
    for (auto _ : state) {
        const std::optional<calc::Expression> compiled = calc::Expression::compile(text);
        const std::vector<calc::Result> ys =
            compiled->evaluate_for_each(calc::function_bindings(), "x", xs);
        benchmark::DoNotOptimize(ys.data());
    }
}
BENCHMARK_CAPTURE(BM_Plot, sin_x_times_x_squared, "sin(x)*x^2");

// The references for the plot above: the same 401 values of x in a plain
// loop, into a fresh vector as the plot's results are. The first calls the
// core's own correctly rounded sin and its rule for x ** 2, the exponent hidden
// from the compiler as it is from the calculator: that loop gives the calculator's
// values, and the ratio to it is the evaluator's own cost. The second is the C
// library's sin and x * x, the raw limit of the hardware.
std::vector<double> plot_xs() {
    std::vector<double> xs;
    for (int i = 0; i <= 400; ++i) xs.push_back(-10.0 + 20.0 * i / 400);
    return xs;
}

void BM_PlainLoop_sin_x_times_x_squared(benchmark::State& state) {
    const std::vector<double> xs = plot_xs();
    // Hidden behind a volatile read: DoNotOptimize(two) would hide it too, but with
    // Debian's GCC 12 its "+m,r" operand leaves a double holding garbage (google/benchmark
    // issue 903), and the loop then timed pow(x, 6.9e-310).
    volatile double hidden_two = 2;
    const double two = hidden_two;
    for (auto _ : state) {
        std::vector<double> ys(xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) {
            double square = 0;
            calc::power_doubles(xs[i], two, square);
            ys[i] = calc::real::sin(xs[i]) * square;
        }
        benchmark::DoNotOptimize(ys.data());
    }
}
BENCHMARK(BM_PlainLoop_sin_x_times_x_squared);

void BM_PlainLoop_sin_x_times_x_times_x(benchmark::State& state) {
    const std::vector<double> xs = plot_xs();
    for (auto _ : state) {
        std::vector<double> ys(xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) ys[i] = std::sin(xs[i]) * (xs[i] * xs[i]);
        benchmark::DoNotOptimize(ys.data());
    }
}
BENCHMARK(BM_PlainLoop_sin_x_times_x_times_x);

BENCHMARK_CAPTURE(BM_Plot, reciprocal, "1/x");
BENCHMARK_CAPTURE(BM_Plot, square_root, "sqrt(x)");

std::string repeated(std::string_view piece, std::size_t times, std::string_view tail) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    text += tail;
    return text;
}

std::string filled(std::string_view head, std::string_view piece, std::string_view tail,
                   std::size_t size) {
    std::string text(head);
    while (text.size() + piece.size() + tail.size() <= size) text += piece;
    text += tail;
    return text;
}

constexpr std::size_t MEGABYTE = std::size_t{1} << 20;

// Hostile texts typed into the plotter: what does not depend on x is computed
// once per plot, so each of them plots (or fails) well within a second.
void BM_HostilePlot(benchmark::State& state, std::string text) {
    BM_Plot(state, text.c_str());
}
BENCHMARK_CAPTURE(BM_HostilePlot, powers_mod_227_times_then_x,
                  repeated("3**80000%3**26400+", 227, "x"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePlot, x_times_10_to_the_4000, std::string("x*10**4000"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HostilePlot, nine_to_the_nine_to_the_nine_plus_x, std::string("9**9**9+x"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HostilePlot, text_of_100_kilobytes, filled("", "sin(x)*x+", "x", 100 * 1024))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePlot, megabyte_of_x_fails_at_once, filled("", "x+", "x", MEGABYTE))
    ->Unit(benchmark::kMillisecond);

// One evaluation of the worst texts found near the bound on integer work
// (MAX_EVALUATION_WORK): each ends within about 250 ms, passing or failing.
void BM_WorkBound(benchmark::State& state, std::string text) {
    const std::optional<calc::Expression> compiled = calc::Expression::compile(text);
    for (auto _ : state) benchmark::DoNotOptimize(compiled->evaluate());
}
BENCHMARK_CAPTURE(BM_WorkBound, powers_mod_677_times_just_fit,
                  repeated("3**80000%3**26400+", 677, "0"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorkBound, megabyte_of_powers_mod,
                  filled("", "3**80000%3**26400+", "0", MEGABYTE))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorkBound, megabyte_of_additions_to_4300_digits,
                  filled("10**4299", "+1", "", MEGABYTE))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorkBound, megabyte_of_4300_digit_products,
                  filled("", "7**2540*7**2540+", "0", MEGABYTE))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorkBound, megabyte_of_4300_digit_powers,
                  filled("", "9**4500+", "0", MEGABYTE))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorkBound, megabyte_of_largest_products,
                  filled("", "3**330000*3**330000+", "0", MEGABYTE))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorkBound, megabyte_of_largest_quotients,
                  filled("", "2**1048575//3**330000+", "0", MEGABYTE))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorkBound, megabyte_of_mid_products,
                  filled("", "3**400*3**400+", "0", MEGABYTE))
    ->Unit(benchmark::kMillisecond);

// The largest power of ten that still has a text: 4300 digits.
void BM_LargestPowerOfTenText(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<std::string> text;
        if (const calc::Result value = calc::safe_eval("10**4299")) {
            text = calc::number_to_text(*value);
        }
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_LargestPowerOfTenText);

// GMP's own text of an integer, as number_to_text must give it.
std::string gmp_text(mpz_srcptr z) {
    std::string text(mpz_sizeinbase(z, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, z);
    text.resize(std::strlen(text.c_str()));
    return text;
}

// The reference: GMP alone, the power and its text.
void BM_GmpPowerOfTenText(benchmark::State& state) {
    for (auto _ : state) {
        mpz_t z;
        mpz_init(z);
        mpz_ui_pow_ui(z, 10, 4299);
        std::string text = gmp_text(z);
        mpz_clear(z);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_GmpPowerOfTenText);

// The largest factorial the Scientific key accepts, also 4300 digits.
void BM_LargestFactorialText(benchmark::State& state) {
    const Number n(static_cast<int>(calc::MAX_FACTORIAL));
    for (auto _ : state) {
        std::optional<std::string> text;
        if (const calc::Result value = calc::factorial(n)) text = calc::number_to_text(*value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_LargestFactorialText);

void BM_GmpFactorialText(benchmark::State& state) {
    for (auto _ : state) {
        mpz_t z;
        mpz_init(z);
        mpz_fac_ui(z, calc::MAX_FACTORIAL);
        std::string text = gmp_text(z);
        mpz_clear(z);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_GmpFactorialText);

// A pasted megabyte of distinct names (v0+v1+...), none bound: read, then fail.
void BM_CompileManyNames(benchmark::State& state) {
    std::string text;
    for (std::size_t i = 0; text.size() < (std::size_t{1} << 20); ++i) {
        text += 'v';
        text += std::to_string(i);
        text += '+';
    }
    text += "v";
    for (auto _ : state) benchmark::DoNotOptimize(calc::safe_eval(text));
}
BENCHMARK(BM_CompileManyNames)->Unit(benchmark::kMillisecond);

// Each case with a reference, and what the reference computes.
struct Ratio {
    const char* measured;
    const char* reference;
    const char* label;
};
constexpr Ratio RATIOS[] = {
    {"BM_Plot/sin_x_times_x_squared", "BM_PlainLoop_sin_x_times_x_squared",
     "a loop of the core's sin and x ** 2: the calculator's values"},
    {"BM_Plot/sin_x_times_x_squared", "BM_PlainLoop_sin_x_times_x_times_x",
     "a loop of the C library's sin and x * x: the raw limit, not the calculator's values"},
    {"BM_LargestPowerOfTenText", "BM_GmpPowerOfTenText", "GMP alone"},
    {"BM_LargestFactorialText", "BM_GmpFactorialText", "GMP alone"},
};

// The console report, keeping each benchmark's fastest CPU time (of its
// repetitions, when asked for) for the ratios: CPU time, because other
// programs on the machine stretch the real time of both sides unevenly.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // With only aggregates reported, the median stands for the runs.
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median") continue;
            const double time = run.GetAdjustedCPUTime();
            const auto [entry, added] = fastest_.try_emplace(run.run_name.function_name, time);
            if (!added) entry->second = std::min(entry->second, time);
        }
    }

    void print_ratios() const {
        std::printf("\nratio of the fastest times to the reference:\n");
        for (const Ratio& ratio : RATIOS) {
            const auto measured = fastest_.find(ratio.measured);
            const auto base = fastest_.find(ratio.reference);
            if (measured == fastest_.end() || base == fastest_.end()) continue;
            std::printf("%-30s %6.2fx %s\n%30s         (%s)\n", ratio.measured,
                        measured->second / base->second, ratio.reference, "", ratio.label);
        }
    }

private:
    std::map<std::string, double> fastest_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}
