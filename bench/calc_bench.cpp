// Speed of the numeric core on the paths users wait for: a keypad result, a
// plot of 401 samples, and the largest integers that still have a text.
#include <benchmark/benchmark.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/expression.h"
#include "calc/functions.h"
#include "calc/text.h"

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
BENCHMARK_CAPTURE(BM_Plot, reciprocal, "1/x");
BENCHMARK_CAPTURE(BM_Plot, square_root, "sqrt(x)");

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

}  // namespace
