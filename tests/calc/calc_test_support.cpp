/*
 * Builds test numbers and name tables, and compares calculator outcomes by kind and value. The
 * check overloads run each row of a table and hand the outcome to same_outcome, whose failure
 * message prints both sides through PrintTo. Text rows are evaluated twice, by safe_eval and by
 * the oracle, so values and plotter_names must fill both name tables alike.
 */
#include "calc_test_support.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>

#include "calc/formatting.h"
#include "calc/functions.h"

namespace calc {

void PrintTo(const Number& value, std::ostream* os) {
    if (value.is_integer()) {
        const std::size_t bits = bit_length(value.integer());
        // Past 256 bits, about 77 decimal digits, only the size is printed, which keeps failure
        // messages short: 10**400 shows as "integer of 1329 bits".
        if (bits <= 256) {
            *os << "integer " << value.integer().get_str();
        } else {
            *os << "integer of " << bits << " bits";
        }
        return;
    }
    char text[128];
    // Seventeen significant digits tell any two finite doubles apart; the bit pattern also shows a
    // NaN's payload.
    std::snprintf(text, sizeof text, "double %.17g (%a, bits 0x%016llx)", value.real(),
                  value.real(),
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value.real())));
    *os << text;
}

}  // namespace calc

namespace calc_test {

mpz_class pow2(unsigned long exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 2, exponent);
    return result;
}

mpz_class pow10(unsigned long exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, exponent);
    return result;
}

std::string ten_to_the(std::size_t zeros) {
    std::string text(zeros + 1, '0');
    text[0] = '1';
    return text;
}

Number big(const char* decimal) {
    // The base follows the text's prefix, so a leading zero would mean octal; malformed text
    // throws std::invalid_argument.
    return Number(mpz_class(decimal));
}

namespace {

std::string describe(const Outcome& outcome) {
    if (!outcome.ok()) return "EvalError";
    return ::testing::PrintToString(*outcome);
}

// Written here rather than taken from Number's ==, which a fault in the core
// could loosen.
bool same_number(const Number& a, const Number& b) {
    // Integer 2 and double 2.0 differ here, and a mixed pair returns before real() is read.
    if (a.is_integer() || b.is_integer()) {
        return a.is_integer() && b.is_integer() &&
               mpz_cmp(a.integer().get_mpz_t(), b.integer().get_mpz_t()) == 0;
    }
    if (std::isnan(a.real()) || std::isnan(b.real())) {
        return std::isnan(a.real()) && std::isnan(b.real());
    }
    // Comparing bits keeps 0.0 and -0.0 apart, which == would call equal.
    return std::bit_cast<std::uint64_t>(a.real()) == std::bit_cast<std::uint64_t>(b.real());
}

}  // namespace

::testing::AssertionResult same_outcome(const Outcome& actual, const Outcome& expected) {
    // Values are dereferenced only once both outcomes are known to hold one; two failures match.
    const bool same =
        actual.ok() == expected.ok() && (!actual.ok() || same_number(*actual, *expected));
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << describe(actual) << ", expected " << describe(expected);
}

std::optional<std::string> shown(std::string_view text) {
    const calc::Result value = calc::safe_eval(text);
    if (!value) return std::nullopt;
    return calc::number_to_text(calc::round_places(*value, 10));
}

void check(std::span<const UnaryRow> rows) {
    for (const UnaryRow& row : rows) {
        SCOPED_TRACE(row.name);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
        EXPECT_TRUE(same_outcome(row.function(row.argument), row.expected));
    }
}

void check(std::span<const BinaryRow> rows) {
    for (const BinaryRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(same_outcome(row.op(row.a, row.b), row.expected));
    }
}

void check(std::span<const TextRow> rows, const Names& names) {
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_TRUE(same_outcome(calc::safe_eval(row.input, names.table), row.expected));
        // The fuzzers' independent evaluator reads the same tables the same way.
        const oracle::Verdict verdict = oracle::evaluate(row.input, names.oracle);
        EXPECT_TRUE(verdict.finished);
        // Where the oracle leaves a case undecided its result is not compared, though it must
        // still have finished.
        if (oracle::decides(verdict, row.expected)) {
            EXPECT_TRUE(same_outcome(verdict.result, row.expected)) << "(the oracle)";
        }
    }
}

calc::NameTable plotter_bindings(Number x) {
    calc::NameTable names = calc::function_bindings();
    names.set("x", std::move(x));
    return names;
}

Names values(std::initializer_list<std::pair<std::string, Number>> bound) {
    Names names;
    for (const auto& [name, value] : bound) {
        names.table.set(name, value);
        names.oracle.values.emplace_back(name, value);
    }
    return names;
}

Names plotter_names(Number x) {
    // x is copied into the first table, not moved, because the oracle's list reads it next.
    Names names{plotter_bindings(x), {{{"x", x}}, true}};
    return names;
}

}  // namespace calc_test
