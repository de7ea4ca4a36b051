/*
 * Takes a key from expression text to displayed text: value_or_zero evaluates, function_result
 * computes on the value, result_text rounds and formats. A failed step gives an empty result,
 * which the caller must test before going on, since function_result and memory_after take a plain
 * Number. Nothing is kept between calls: the memory comes in as an argument and goes back as the
 * return value.
 */
#include "engine/engine_math.h"

#include <numbers>

#include "calc/arithmetic.h"
#include "calc/expression.h"
#include "calc/formatting.h"
#include "calc/functions.h"

namespace engine {

namespace {

// One multiplication by the double nearest pi/180, and no rounding of 90-degree
// multiples: cos 90 is 6.123233995736766e-17 before the 10-place rounding.
constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180.0;

template <calc::Result (*trigonometric)(const calc::Number&)>
calc::Result in_degrees(const calc::Number& degrees) {
    const std::optional<double> angle = calc::to_double(degrees);
    // An integer beyond the double range has no angle, so the key fails here.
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

calc::Result function_result(Function func, const calc::Number& value) {
    switch (func) {
        case Function::sine:
            return in_degrees<calc::sine>(value);
        case Function::cosine:
            return in_degrees<calc::cosine>(value);
        case Function::tangent:
            return in_degrees<calc::tangent>(value);
        case Function::natural_log:
            return calc::natural_log(value);
        case Function::decimal_log:
            return calc::log10_of(value);
        case Function::square_root:
            return calc::square_root(value);
        case Function::square:
            return calc::power(value, calc::Number(2));  // overflow fails
        case Function::reciprocal:
            return calc::true_divide(calc::Number(1), value);
        case Function::factorial:
            return calc::factorial(value);
    }
    // Reached only if func holds none of the enumerators, since each case returns; with no
    // default, a compiler can warn when a new enumerator lacks its case.
    return calc::EvalError{};
}

std::optional<double> memory_after(double memory, const calc::Number& value, bool add) {
    // The memory is the left operand: M- on 3 with 10 stored gives 7.
    const calc::Result sum =
        add ? calc::add(calc::Number(memory), value) : calc::subtract(calc::Number(memory), value);
    if (!sum) return std::nullopt;
    return calc::to_double(*sum);
}

}  // namespace engine
