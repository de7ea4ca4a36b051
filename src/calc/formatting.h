// Rounding and the canonical text of a Number.
#pragma once

#include <optional>
#include <string>

#include "calc/number.h"

namespace calc {

// Rounds a double's exact binary value to `places` decimals, ties to even, and
// reads the result back as the nearest double; a zero keeps the input's sign.
// Integers, infinities and NaN come back unchanged. Never fails.
Number round_places(const Number& value, int places);

// "42", "-0.0", "0.3333333333", "1e+16", "inf", "nan": shortest round-trip
// digits for doubles, fixed notation from 0.0001 up to 1e16. Empty (the
// EvalError case) for an integer of more than MAX_DECIMAL_DIGITS digits.
std::optional<std::string> number_to_text(const Number& value);

}  // namespace calc
