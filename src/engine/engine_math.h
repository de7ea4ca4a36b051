// The computations behind the keypad keys, free of widgets. Each gives an
// empty result (or an EvalError) where the key must fail.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/number.h"

namespace engine {

// The value of the expression, or the double 0.0 when it is empty (for "%", M+, M- and
// the function keys).
calc::Result value_or_zero(std::string_view expression);

// A result as the keypads show it: rounded to 10 places, canonical text. Empty for a
// failed result and for an integer that has no text.
std::optional<std::string> result_text(const calc::Result& result);

// What the function keys compute: sin, cos and tan in degrees, ln, log, sqrt, x^2,
// 1/x and n!.
enum class Function {
    sine,
    cosine,
    tangent,
    natural_log,
    decimal_log,
    square_root,
    square,
    reciprocal,
    factorial,
};

// The unrounded result of the function key `func` on `value`.
calc::Result function_result(Function func, const calc::Number& value);

// The memory after M+ (add) or M- on `value`: a double, infinite on overflow. Empty for
// an integer beyond the double range.
std::optional<double> memory_after(double memory, const calc::Number& value, bool add);

}  // namespace engine
