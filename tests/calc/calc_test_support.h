// Helpers shared by the numeric core's tests: building big integers, telling a
// result from a failure, and comparing Numbers by kind and bits.
#pragma once

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include <limits>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "calc/expression.h"
#include "calc/number.h"
#include "value_oracle.h"

namespace calc {

// Lets GoogleTest show a Number's kind and exact value in failure messages.
void PrintTo(const Number& value, std::ostream* os);

}  // namespace calc

namespace calc_test {

using calc::Number;

// An outcome: a Number, or FAILS for EvalError.
using Outcome = calc::Result;
inline constexpr calc::EvalError FAILS{};

inline constexpr double INF = std::numeric_limits<double>::infinity();
inline constexpr double NAN_ = std::numeric_limits<double>::quiet_NaN();
inline const Number NaN{NAN_};

inline Number N(const mpz_class& integer) {
    return Number(integer);
}

mpz_class pow2(unsigned long exponent);
mpz_class pow10(unsigned long exponent);
// "1" followed by `zeros` zeros: the text of 10**zeros.
std::string ten_to_the(std::size_t zeros);

// A decimal integer of any size, e.g. big("-123456789012345678901234567890").
Number big(const char* decimal);

// Same kind and same bits; any NaN matches any NaN, since the sign and payload
// of a NaN are not part of what the calculator promises.
::testing::AssertionResult same_outcome(const Outcome& actual, const Outcome& expected);

// What the calculator shows for a text: evaluated with the standard bindings,
// rounded to 10 places, then turned into text; nullopt when any step fails.
std::optional<std::string> shown(std::string_view text);

// The plotter's name table: x plus sin, cos, tan, sqrt, log and ln (ln takes
// one or two arguments).
calc::NameTable plotter_bindings(Number x);

// Tables of cases: each row is named in the failure message by SCOPED_TRACE.
using Unary = calc::Result (*)(const Number&);
using Binary = calc::Result (*)(const Number&, const Number&);

struct UnaryRow {
    const char* name;
    Unary function;
    Number argument;
    Outcome expected;
};

struct BinaryRow {
    const char* name;
    Binary op;
    Number a;
    Number b;
    Outcome expected;
};

// A text evaluated by safe_eval.
struct TextRow {
    std::string input;
    Outcome expected;
};

void check(std::span<const UnaryRow> rows);
void check(std::span<const BinaryRow> rows);
// Names for a table of texts: the evaluator's table and the oracle's same names.
struct Names {
    calc::NameTable table;
    oracle::Names oracle;
};
// Values bound besides (or instead of) pi and e.
Names values(std::initializer_list<std::pair<std::string, Number>> bound);
// The plotter's table, as plotter_bindings(x).
Names plotter_names(Number x);

void check(std::span<const TextRow> rows, const Names& names = {});

}  // namespace calc_test
