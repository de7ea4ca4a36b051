// A text as the plotter evaluates it: with x and the six functions bound. The
// plotter's fast path (evaluate_for_each: names looked up once, the parts that
// do not depend on x computed once) must give, sample by sample, exactly what
// one evaluation per sample gives, and that in turn what safe_eval gives.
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
    const std::optional<calc::Expression> compiled = calc::Expression::compile(text);
    const std::vector<calc::Number>& values = sample_values();
    if (!compiled) {
        calc::NameTable names = calc::function_bindings();
        names.set("x", values[0]);
        if (calc::safe_eval(text, names)) fail("safe_eval succeeds where compile fails", text, 0);
        return 0;
    }

    const calc::NameTable functions = calc::function_bindings();
    const std::vector<calc::Result> fast = compiled->evaluate_for_each(functions, "x", values);
    if (fast.size() != values.size()) fail("evaluate_for_each lost samples", text, fast.size());
    // Past the plot's work limit the remaining samples fail; before it each
    // sample is exactly its own evaluation.
    bool out_of_work = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        calc::NameTable names = calc::function_bindings();
        names.set("x", values[i]);
        const calc::Result one = compiled->evaluate(names);
        if (!(calc::safe_eval(text, names) == one))
            fail("safe_eval differs from evaluate", text, i);
        if (out_of_work) {
            if (fast[i]) fail("a sample succeeds after the work ran out", text, i);
            continue;
        }
        if (fast[i] == one) continue;
        if (fast[i]) fail("evaluate_for_each differs from evaluate", text, i);
        out_of_work = true;  // a failure where one evaluation succeeds: the limit
    }
    return 0;
}
