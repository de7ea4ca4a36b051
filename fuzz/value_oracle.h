// A second, deliberately plain evaluator of the expression language, to check
// the real one against. It shares no code with the numeric core: its own
// reading of the text (tokens, then a recursive descent into a tree), its own
// evaluation of the tree, and arithmetic of its own, written from the rules of
// the language rather than from the core: integers with GMP directly, doubles
// with plain C++ and <cmath>, and every exact quotient or conversion of an
// integer to a double through MPFR, rounded once. It includes calc/number.h for
// the types it gives its results in and the limits of the language, and links
// nothing of orvanti_calc (a test checks its library for that).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/number.h"

namespace oracle {

// What a text is evaluated with: pi and e, replaced by `values` of the same
// name, and the plotter's six functions when asked for.
struct Names {
    std::vector<std::pair<std::string, calc::Number>> values;
    // sin, cos, tan, sqrt, log and ln (one or two arguments), as the plotter
    // binds them (calc/functions.h).
    bool functions = false;
};

struct Verdict {
    // False when the oracle stopped at its own bound on work (three times the
    // evaluator's): nothing to compare.
    bool finished = true;
    // What the language gives for the text when work is not bounded.
    calc::Result result = calc::EvalError{};
    // At least the integer work that the evaluator charges for the text, up to
    // where the oracle stopped: each operation counted by the bounds below, in
    // the order the evaluator runs them, every negation of a run of signs
    // included (the evaluator folds such runs).
    std::uint64_t work = 0;
};

// `text` evaluated with `names`, as Expression::compile and evaluate do.
Verdict evaluate(std::string_view text, const Names& names = {});

// Whether the verdict tells what the evaluator must give, `actual` being what
// it gave: the oracle finished, and `actual` is no failure that the evaluator's
// bound on work (MAX_EVALUATION_WORK) may explain where the oracle has a value.
bool decides(const Verdict& verdict, const calc::Result& actual);

// Whether `actual` is the verdict's result: the same Number, but any NaN for any
// NaN. A NaN's sign is what the processor makes of an invalid operation (x86
// gives -nan for inf % 1) and nothing shows it, while the oracle's rules may give
// the other sign. Inline, so that the oracle's library links nothing of the core.
inline bool agrees(const Verdict& verdict, const calc::Result& actual) {
    const calc::Result& expected = verdict.result;
    if (expected && actual && expected->is_double() && actual->is_double() &&
        std::isnan(expected->real()) && std::isnan(actual->real()))
        return true;
    return expected == actual;
}

// The most that the cost model (calc/cost.h) may charge each integer
// operation, by the sizes of its integers in limbs (0 for zero): linear for
// sums and negations, and Karatsuba's n**1.585, rounded up to n**1.6, for all
// that multiplies or divides, whatever GMP's faster algorithms do. The oracle
// counts its work with them; a calc test checks that no charge of the cost
// model exceeds them.
namespace bounds {
std::uint64_t sum(std::size_t a, std::size_t b);  // a + b, a - b
std::uint64_t product(std::size_t a, std::size_t b);
std::uint64_t true_quotient(std::size_t a, std::size_t b);   // a / b
std::uint64_t floor_division(std::size_t a, std::size_t b);  // a // b, a % b
// A power with a non-negative exponent, by its result (0 when it fails).
std::uint64_t power(std::size_t result);
// Reading or writing one integer: a negation, a function's argument or result.
std::uint64_t integer(std::size_t limbs);
}  // namespace bounds

}  // namespace oracle
