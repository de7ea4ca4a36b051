// The calculator's value: an exact integer of any size or an IEEE double.
#pragma once

#include <gmpxx.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>

namespace calc {

// One limb holds a 53-bit mantissa or a 19-digit literal (low_64_bits, from_uint64): true
// of every 64-bit platform GMP builds for, whatever the width of long (32 bits on Windows).
static_assert(GMP_NUMB_BITS == 64, "GMP limbs must have 64 bits");

// The limits of the core, each with what it bounds.

// Bounds the size of an integer result, and with it the memory of one
// evaluation (its stack is bounded by the nesting of parentheses): a product
// whose operands have more than MAX_INTEGER_BITS + 1 bits between them, or a
// power whose estimated size (power_bits) exceeds it, fails before GMP runs, so
// 9**9**9 fails at once instead of allocating. Some 315,000 decimal digits, far
// above the 4300 that a result may show.
inline constexpr std::size_t MAX_INTEGER_BITS = std::size_t{1} << 20;

// Bounds the integer work of one evaluation, in the units of the cost model
// (cost.h, about a nanosecond each): an operation whose charge would exceed it
// fails before it runs, so one evaluation of any text up to a megabyte ends
// within about 250 ms.
inline constexpr std::uint64_t MAX_EVALUATION_WORK = 250'000'000;

// Bounds the work of a whole plot (evaluate_samples) beyond its part that does
// not depend on the plotted variable, which is computed once within
// MAX_EVALUATION_WORK: the samples' integer work plus PLOT_STEP_WORK for each
// step that a sample runs, some 30 million steps, under half a second. A text
// whose steps alone exceed it fails every sample before any runs; past it, the
// remaining samples fail. A backstop against texts so long that 401 passes over
// them would freeze the window.
inline constexpr std::uint64_t MAX_PLOT_WORK = 300'000'000;
inline constexpr std::uint64_t PLOT_STEP_WORK = 10;

// Bounds the decimal text of an integer, both ways: reading and writing it.
inline constexpr std::size_t MAX_DECIMAL_DIGITS = 4300;

// A plain value: the kind is part of it, so the integer 2 and the double 2.0 differ.
class Number {
public:
    Number() : value_(mpz_class{}) {}
    Number(mpz_class integer) : value_(std::move(integer)) {}
    Number(double real) : value_(real) {}
    Number(int integer) : value_(mpz_class{integer}) {}

    bool is_integer() const { return std::holds_alternative<mpz_class>(value_); }
    bool is_double() const { return std::holds_alternative<double>(value_); }

    // Only valid for the matching kind.
    const mpz_class& integer() const { return std::get<mpz_class>(value_); }
    double real() const { return std::get<double>(value_); }

    // Same kind and same value; doubles compare bitwise, so -0.0 differs from
    // 0.0 and NaN equals a NaN of the same bits. Meant for tests.
    friend bool operator==(const Number& a, const Number& b);

private:
    std::variant<mpz_class, double> value_;
};

// The one failure of reading, evaluating or converting a Number. It carries no
// cause on purpose: every caller only tells a result from a failure.
struct EvalError {};

// A Number or EvalError. Every operation of the core returns one and none
// throws: the plotter meets failures at hundreds of samples per drawing, and
// a failure must cost no more than a result.
//     if (const Result r = safe_eval(text)) use(*r); else show_error();
class Result {
public:
    Result(EvalError) {}
    Result(Number value) : value_(std::move(value)) {}
    Result(mpz_class integer) : value_(Number(std::move(integer))) {}
    Result(double real) : value_(Number(real)) {}
    Result(int) = delete;  // would silently become a double: say Number(2)

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only valid when ok().
    const Number& operator*() const& { return *value_; }
    Number&& operator*() && { return std::move(*value_); }
    const Number* operator->() const { return &*value_; }

    friend bool operator==(const Result&, const Result&) = default;

private:
    std::optional<Number> value_;
};

// The double nearest to the integer, ties to even. Empty from 2**1024-2**970
// on, where the nearest double would lie beyond the largest one.
std::optional<double> integer_to_double(const mpz_class& integer);

// A Number as a double: a double is itself, an integer is converted as above.
// Inline: the plotter converts doubles to themselves in every operation.
inline std::optional<double> to_double(const Number& value) {
    if (value.is_double()) return value.real();
    return integer_to_double(value.integer());
}

// Splits a positive integer into m * 2**k with 0.5 <= m < 1, m rounded to the
// nearest double (ties to even). Works for integers beyond the double range.
struct ScaledDouble {
    double mantissa;
    std::int64_t exponent;
};
ScaledDouble split_integer(const mpz_class& positive);

// magnitude / 2**drop rounded to nearest, ties to even, for magnitude >= 0;
// `inexact` says that a nonzero part (a division's remainder) lies below
// magnitude's own bits. The result must fit 64 bits.
std::uint64_t shift_right_rounded(const mpz_class& magnitude, std::size_t drop,
                                  bool inexact = false);

// The low 64 bits of |integer|, and the integer of a 64-bit value: GMP's own _ui
// functions take an unsigned long, which may have 32 bits.
std::uint64_t low_64_bits(const mpz_class& integer);
mpz_class from_uint64(std::uint64_t value);

// Number of bits of |integer| (0 for zero).
std::size_t bit_length(const mpz_class& integer);

// The size in bits of |base| ** exponent, estimated before GMP is asked for it:
// log2|base| * exponent, with |base| rounded to 53 bits. For |base| >= 2 and
// exponent >= 0. The one estimate of a power's size: the power fails when it
// exceeds MAX_INTEGER_BITS, and the cost model weighs the power by it.
double power_bits(const mpz_class& base, const mpz_class& exponent);

}  // namespace calc
