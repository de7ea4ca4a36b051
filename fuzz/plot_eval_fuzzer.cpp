// A text as the plotter evaluates it: with x and the six functions bound.
// Sample by sample, the plot (evaluate_samples: names looked up once, the
// parts that do not depend on x computed once) gives exactly what one
// evaluation gives, which is the independent oracle's value wherever the
// oracle decides. The only exception is the plot's work backstop: from the
// sample where it ran out every sample fails, and that index must be one
// where the work of the samples before it could have reached the backstop.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/expression.h"
#include "calc/functions.h"
#include "calc/number.h"
#include "value_oracle.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view text, std::size_t sample) {
    std::fprintf(stderr, "invariant broken: %s (sample %zu)\ntext (%zu bytes): %.*s\n", what,
                 sample, text.size(), static_cast<int>(text.size() > 300 ? 300 : text.size()),
                 text.data());
    std::abort();
}

// Values of x: some of the plot's own samples (-10 + 20 * i / 400), the zeros,
// integers, and the values where functions and powers change behaviour.
const std::vector<calc::Number>& sample_values() {
    static const std::vector<calc::Number> values = [] {
        std::vector<calc::Number> v;
        for (const int i : {0, 199, 200, 201, 400}) v.emplace_back(-10.0 + (20.0 * i) / 400.0);
        v.emplace_back(-0.0);
        v.emplace_back(2.0);
        v.emplace_back(calc::Number(3));
        v.emplace_back(calc::Number(-1));
        v.emplace_back(std::numeric_limits<double>::infinity());
        v.emplace_back(std::numeric_limits<double>::quiet_NaN());
        v.emplace_back(1e308);
        return v;
    }();
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<calc::Number>& values = sample_values();
    const std::optional<calc::Expression> compiled = calc::Expression::compile(text);
    const calc::NameTable functions = calc::function_bindings();
    const calc::Expression::Samples plot =
        compiled ? compiled->evaluate_samples(functions, "x", values)
                 : calc::Expression::Samples{
                       std::vector<calc::Result>(values.size(), calc::EvalError{}), values.size()};
    if (plot.results.size() != values.size())
        fail("the plot lost samples", text, plot.results.size());
    if (plot.out_of_work_from > values.size())
        fail("out of work past the end", text, plot.out_of_work_from);

    // Each sample alone, and the oracle's verdict on it.
    std::vector<calc::Result> single;
    std::vector<oracle::Verdict> verdicts;
    for (std::size_t i = 0; i < values.size(); ++i) {
        calc::NameTable names = calc::function_bindings();
        names.set("x", values[i]);
        single.push_back(compiled ? compiled->evaluate(names) : calc::Result(calc::EvalError{}));
        if (!(calc::safe_eval(text, names) == single[i]))
            fail("safe_eval differs from evaluate", text, i);
        verdicts.push_back(oracle::evaluate(text, {{{"x", values[i]}}, true}));
        if (oracle::decides(verdicts[i], single[i]) && !oracle::agrees(verdicts[i], single[i])) {
            fail("evaluate differs from the oracle", text, i);
        }
    }

    const std::size_t ran_out = plot.out_of_work_from;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i < ran_out && !(plot.results[i] == single[i])) {
            fail("the plot's sample differs from one evaluation", text, i);
        }
        if (i >= ran_out && plot.results[i])
            fail("a sample succeeds after the work ran out", text, i);
    }
    if (ran_out == values.size()) return 0;

    // The backstop may hide a sample that would succeed only where the work
    // could have run out. The plot counts, per sample, a step per instruction
    // (fewer than four per byte of text) and at most the oracle's count of
    // integer work, which includes the part without x.
    const std::uint64_t steps = calc::PLOT_STEP_WORK * 4 * (size + 1);
    for (std::size_t i = ran_out; i < values.size(); ++i) {
        if (!single[i] || !verdicts[i].finished) continue;
        if (ran_out == 0) {
            // Before any sample: the integers kept for the samples overflowed.
            // A sample that succeeds made every one of them, and each limb
            // made costs a third of a unit or more.
            if (verdicts[i].work < 1'000'000) fail("the plot ran out of work at once", text, i);
            continue;
        }
        std::uint64_t bound = 0;
        for (std::size_t j = 0; j < ran_out; ++j) {
            if (!verdicts[j].finished) bound = calc::MAX_PLOT_WORK + 1;
            bound += steps + verdicts[j].work;
        }
        if (bound <= calc::MAX_PLOT_WORK) fail("the plot ran out of work too early", text, ran_out);
    }
    return 0;
}
