// Reading numerals, shared by the expression lexer (ASCII bytes) and the
// readers of typed integers and amounts (Unicode code points): a run of digits
// with single underscores, a decimal integer, and a decimal number with its
// nearest double. The readers differ only in what counts as a digit and as a
// point, which they pass in.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/number.h"

namespace calc::numerals {

// Whether character c (a byte or a code point) is the ASCII character `ascii`.
template <typename Char>
constexpr bool is(Char c, char ascii) {
    return c == static_cast<Char>(ascii);
}

// digit ("_"? digit)*: digits, where a single "_" may stand between two digits.
// `value_of(c)` is the digit value of character c, or -1 when c is no digit;
// `take(value)` receives each digit in turn and returns false to end the run
// before that digit (a caller's limit). Returns where the run ends: at the first
// character that is not part of it, so an "_" that no digit follows is left for
// the caller to reject. Each character is read once; the iterator only needs ++,
// * and ==, and is copied to look one character past an "_". Always inlined:
// most runs are a digit or two, which a call would cost as much as.
template <typename It, typename ValueOf, typename Take>
[[gnu::always_inline]] inline It digit_run(It at, It end, ValueOf value_of, Take take) {
    if (at == end) return at;
    int value = value_of(*at);
    while (value >= 0) {
        if (!take(value)) return at;
        ++at;
        if (at == end) break;
        value = value_of(*at);
        if (value < 0 && is(*at, '_')) {
            It next = at;
            ++next;
            if (next == end) break;
            const int after = value_of(*next);
            if (after < 0) break;
            at = next;
            value = after;
        }
    }
    return at;
}

// An exponent far beyond any double's reach and any text's length; larger ones
// are clamped to it, so that reading them costs nothing and counting with them
// cannot overflow.
inline constexpr long long EXPONENT_CAP = 1'000'000'000'000;

// A decimal number as read, before it becomes a value.
struct Decimal {
    std::string mantissa;  // its digits in ASCII, "." before the fraction: "12", "0.5", "5.25"
    std::size_t whole_digits = 0;     // digits before the point, as written
    std::size_t fraction_digits = 0;  // digits after it
    bool point = false;               // a point was written, even with no digit after it
    bool exponent = false;            // an exponent was written
    long long exponent_value = 0;     // within [-EXPONENT_CAP, EXPONENT_CAP]

    std::size_t digits() const { return whole_digits + fraction_digits; }
};

// digits [point [digits]] [("e" | "E") ["+" | "-"] digits], each run of digits
// read by digit_run; `is_point(c)` tells the point. Stops before an "e" that no
// complete exponent follows, and takes no exponent when no digit came before it.
// Returns where the number ends; the caller decides whether what follows, and a
// number without digits, are allowed.
template <typename It, typename ValueOf, typename IsPoint>
It read_decimal(It at, It end, ValueOf value_of, IsPoint is_point, Decimal& out) {
    out.mantissa.clear();  // `out` may hold an earlier number
    out.whole_digits = out.fraction_digits = 0;
    out.point = out.exponent = false;
    out.exponent_value = 0;
    const auto take_digit = [&out](int value) {
        out.mantissa += static_cast<char>('0' + value);
        return true;
    };
    at = digit_run(at, end, value_of, take_digit);
    out.whole_digits = out.mantissa.size();
    if (at != end && is_point(*at)) {
        ++at;
        out.point = true;
        out.mantissa += '.';
        at = digit_run(at, end, value_of, take_digit);
        out.fraction_digits = out.mantissa.size() - out.whole_digits - 1;
        if (out.fraction_digits == 0)
            out.mantissa.pop_back();  // "5." is 5
        else if (out.whole_digits == 0)
            out.mantissa.insert(0, 1, '0');  // ".5" is 0.5
    }
    if (out.digits() == 0 || at == end || (!is(*at, 'e') && !is(*at, 'E'))) return at;

    It next = at;
    ++next;
    bool negative = false;
    if (next != end && (is(*next, '+') || is(*next, '-'))) {
        negative = is(*next, '-');
        ++next;
    }
    if (next == end || value_of(*next) < 0) return at;  // "2e", "2e+": no exponent
    long long exponent = 0;
    at = digit_run(next, end, value_of, [&exponent](int value) {
        if (exponent < EXPONENT_CAP) exponent = std::min(exponent * 10 + value, EXPONENT_CAP);
        return true;
    });
    out.exponent = true;
    out.exponent_value = negative ? -exponent : exponent;
    return at;
}

// The double nearest to the number, ties to even, whatever its number of digits:
// +infinity when it is too large for a double, 0.0 when it rounds below the
// smallest subnormal. Empty only for a number without digits.
std::optional<double> nearest_double(Decimal number);

// The integer that ASCII decimal digits spell; at least one digit.
inline mpz_class decimal_integer(std::string_view digits) {
    if (digits.size() <= 19) {  // fits 64 bits: skip GMP's text reader
        std::uint64_t small = 0;
        for (const char c : digits) small = small * 10 + static_cast<std::uint64_t>(c - '0');
        return from_uint64(small);
    }
    mpz_class integer;
    mpz_set_str(integer.get_mpz_t(), std::string(digits).c_str(), 10);
    return integer;
}

}  // namespace calc::numerals
