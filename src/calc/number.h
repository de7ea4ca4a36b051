// The calculator's value: an exact integer of any size or an IEEE double.
#pragma once

#include <gmpxx.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>

namespace calc {

// get_ui carries a 53-bit mantissa or a 19-digit literal, and a single limb
// holds any integer below 2**53: true of every 64-bit platform GMP builds for.
static_assert(sizeof(unsigned long) * CHAR_BIT >= 64, "unsigned long must have 64 bits");
static_assert(GMP_NUMB_BITS == 64, "GMP limbs must have 64 bits");

// A product or power whose result would be larger than about this many bits
// (some 315,000 decimal digits; a bit more may slip through the estimate) fails.
// Sizes are checked before GMP runs, so 9**9**9 fails at once instead of
// allocating. Far above the 4300 digits that a result may show. With the
// evaluator's stack bounded by the nesting of parentheses, this also bounds
// the memory of one evaluation.
inline constexpr std::size_t MAX_INTEGER_BITS = std::size_t{1} << 20;

// Integer work allowed in one evaluation, in units of about a nanosecond of
// GMP time on a current desktop core. Each integer operation is weighed before
// it runs by what it takes for operands of its size: additions, subtractions
// and negations linearly; products along GMP's schoolbook, Toom and FFT curve
// (n**2 up to 32 limbs, then n**1.55, then n**1.4); quotients and remainders
// as 1.8 products of the quotient by the divisor; powers as 0.3 products of
// the result's size. So one evaluation of any text up to a megabyte ends within
// about 250 ms, and a text whose integers stay within 4300 digits evaluates
// exactly when its work fits that time: 10**4299 followed by 18,683 times "+1"
// costs under 3 million units.
inline constexpr std::uint64_t MAX_EVALUATION_WORK = 250'000'000;

// A plot (evaluate_for_each) computes what does not depend on the plotted
// variable once, within MAX_EVALUATION_WORK, and may then spend this much on
// the samples in all, each operation on the variable counted as PLOT_STEP_WORK
// besides its integer work: some 30 million steps, under half a second. A text
// whose steps alone exceed it fails every sample before any runs; past it, the
// remaining samples fail. A backstop against texts so long that 401 passes over
// them would freeze the window.
inline constexpr std::uint64_t MAX_PLOT_WORK = 300'000'000;
inline constexpr std::uint64_t PLOT_STEP_WORK = 10;

// Decimal text of an integer, both ways, has at most this many digits.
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
    long exponent;
};
ScaledDouble split_integer(const mpz_class& positive);

// magnitude / 2**drop rounded to nearest, ties to even, for magnitude >= 0;
// `inexact` says that a nonzero part (a division's remainder) lies below
// magnitude's own bits. The result must fit 64 bits.
std::uint64_t shift_right_rounded(const mpz_class& magnitude, std::size_t drop,
                                  bool inexact = false);

// Number of bits of |integer| (0 for zero).
std::size_t bit_length(const mpz_class& integer);

}  // namespace calc
