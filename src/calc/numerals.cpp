/*
 * Turns a Decimal into a double by completing its text and handing it to std::from_chars, which
 * does the rounding. The parameter is a copy, so appending the exponent to its mantissa leaves the
 * caller's number unchanged.
 */
#include "calc/numerals.h"

#include <charconv>
#include <limits>
#include <system_error>
#include <utility>

namespace calc::numerals {

std::optional<double> nearest_double(Decimal number) {
    if (number.digits() == 0) return std::nullopt;
    std::string& text = number.mantissa;
    // Taken before the exponent is appended, so that the search for a significant digit cannot
    // stop at a digit of the exponent.
    const std::size_t mantissa_size = text.size();
    if (number.exponent_value != 0) {
        text += 'e';
        text += std::to_string(number.exponent_value);
    }

    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range) {
        // Not zero, so at 1e308 or beyond, or below 1e-323: the power of ten of
        // the first significant digit tells which.
        const std::string_view mantissa(text.data(), mantissa_size);
        const std::size_t first = mantissa.find_first_of("123456789");
        if (first == std::string_view::npos) return 0.0;
        const std::size_t point = mantissa.find('.');
        const std::size_t whole = point == std::string_view::npos ? mantissa_size : point;
        // Counted from the point: "12" gives 2, "0.5" gives 0, "0.05" gives -1. So "12e400" sums
        // to 402, infinity, and "0.05e-400" to -401, zero.
        const long long position = first < whole ? static_cast<long long>(whole - first)
                                                 : -static_cast<long long>(first - whole - 1);
        return position + number.exponent_value > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace calc::numerals
