#include "calc/formatting.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace calc {

Number round_places(const Number& value, int places) {
    if (value.is_integer()) return value;
    const double d = value.real();
    if (!std::isfinite(d)) return value;
    // A multiple of 2**-places has at most `places` decimals: nothing to round.
    // Scaling by a power of two is exact, so this test is too.
    if (places <= 1023) {
        const double scaled = std::ldexp(d, places);
        if (std::trunc(scaled) == scaled) return value;
    }
    // Fixed notation with `places` decimals is exact and rounds ties to even:
    // exactly the decimal rounding of the double's binary value. Reading it back
    // gives the nearest double, and "-0.0000000000" keeps the sign of zero.
    // Past 1074 decimals every double is already exact.
    if (places >= 1074) return value;
    char buffer[1400];  // sign, 309 integer digits, point, up to 1073 decimals
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed, places);
    double rounded = 0.0;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

namespace {

std::optional<std::string> integer_text(const mpz_class& n) {
    // sizeinbase may overstate by one; the exact count is checked on the text.
    if (mpz_sizeinbase(n.get_mpz_t(), 10) > MAX_DECIMAL_DIGITS + 1) return std::nullopt;
    std::string text = n.get_str();
    const std::size_t digits = text.size() - (sgn(n) < 0 ? 1 : 0);
    if (digits > MAX_DECIMAL_DIGITS) return std::nullopt;
    return text;
}

std::string double_text(double d) {
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d > 0 ? "inf" : "-inf";

    // Shortest round-trip digits, nearest to the exact value among equals.
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(d), std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e_at = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e_at)) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    const char* exponent_at = scientific.data() + e_at + 1;
    if (*exponent_at == '+') ++exponent_at;  // from_chars takes a "-" but not a "+"
    std::from_chars(exponent_at, scientific.data() + scientific.size(), exponent);
    const int p = exponent + 1;  // value = 0.d1d2...dn * 10**p
    const int n = static_cast<int>(digits.size());

    std::string text = std::signbit(d) ? "-" : "";
    if (-4 < p && p <= 16) {
        if (p <= 0) {
            text += "0.";
            text.append(static_cast<std::size_t>(-p), '0');
            text += digits;
        } else if (p < n) {
            text += digits.substr(0, static_cast<std::size_t>(p));
            text += '.';
            text += digits.substr(static_cast<std::size_t>(p));
        } else {
            text += digits;
            text.append(static_cast<std::size_t>(p - n), '0');
            text += ".0";
        }
        return text;
    }
    text += digits[0];
    if (n > 1) {
        text += '.';
        text += digits.substr(1);
    }
    const int shown = p - 1;
    text += shown < 0 ? "e-" : "e+";
    const int magnitude = std::abs(shown);
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return text;
}

}  // namespace

std::optional<std::string> number_to_text(const Number& value) {
    return value.is_integer() ? integer_text(value.integer()) : double_text(value.real());
}

}  // namespace calc
