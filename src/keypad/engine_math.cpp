/*
 * Evaluates the expression, applies a function picked by name or updates the memory value, and
 * formats the outcome, with no state between calls. Values stay unrounded until result_text, so M+
 * adds the full value of the expression rather than its ten-place form. Failures pass along as
 * empty results.
 */
#include "keypad/engine_math.h"

#include <numbers>

#include "calc/arithmetic.h"
#include "calc/expression.h"
#include "calc/functions.h"
#include "calc/text.h"

namespace keypad {

namespace {

// One multiplication by the double nearest pi/180, and no rounding of 90-degree
// multiples: cos 90 is 6.123233995736766e-17 before the 10-place rounding.
constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180.0;

// The function is a template argument, so the three trigonometric names share one conversion: 30
// becomes about 0.5236 radians before calc::sine receives it.
template <calc::Result (*trigonometric)(const calc::Number&)>
calc::Result in_degrees(const calc::Number& degrees) {
    const std::optional<double> angle = calc::to_double(degrees);
    if (!angle) return calc::EvalError{};
    return trigonometric(calc::Number(*angle * RADIANS_PER_DEGREE));
}

}  // namespace

calc::Result value_or_zero(std::string_view expression) {
    if (expression.empty()) return calc::Number(0.0);
    return calc::safe_eval(expression);
}

std::optional<std::string> result_text(const calc::Result& result) {
    if (!result) return std::nullopt;
    return calc::number_to_text(calc::round_places(*result, 10));
}

// Names match exactly, case included, and an unknown one gives an EvalError; "sqr" squares while
// "sqrt" takes the root.
calc::Result function_result(std::string_view func, const calc::Number& value) {
    if (func == "sin") return in_degrees<calc::sine>(value);
    if (func == "cos") return in_degrees<calc::cosine>(value);
    if (func == "tan") return in_degrees<calc::tangent>(value);
    if (func == "ln") return calc::natural_log(value);
    if (func == "log") return calc::log10_of(value);
    if (func == "sqrt") return calc::square_root(value);
    if (func == "sqr") return calc::power(value, calc::Number(2));  // overflow fails
    if (func == "inv") return calc::true_divide(calc::Number(1), value);
    if (func == "fact") return calc::factorial(value);
    return calc::EvalError{};
}

std::optional<double> memory_after(double memory, const calc::Number& value, bool add) {
    const calc::Result sum =
        add ? calc::add(calc::Number(memory), value) : calc::subtract(calc::Number(memory), value);
    // On an empty return CalculatorEngine leaves memory_value as it was.
    if (!sum) return std::nullopt;
    return calc::to_double(*sum);
}

}  // namespace keypad
