#include "calc/numerals.h"

#include <charconv>
#include <limits>
#include <system_error>
#include <utility>

namespace calc::numerals {

std::optional<double> nearest_double(Decimal number) {
    if (number.digits() == 0) return std::nullopt;
    std::string& text = number.mantissa;
    // Where the number's first significant digit stands, in powers of ten.
    const std::size_t point = text.find('.');
    const std::size_t whole = point == std::string::npos ? text.size() : point;
    const std::size_t first = text.find_first_of("123456789");
    text += 'e';
    text += std::to_string(number.exponent_value);

    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range) {
        // Not zero, so at 1e308 or beyond, or below 1e-323: the position of the
        // first significant digit tells which.
        if (first == std::string::npos) return 0.0;
        const long long position = first < whole ? static_cast<long long>(whole - first)
                                                 : -static_cast<long long>(first - whole - 1);
        return position + number.exponent_value > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

mpz_class decimal_integer(std::string_view digits) {
    if (digits.size() <= 19) {  // fits an unsigned long: skip GMP's text reader
        unsigned long small = 0;
        for (const char c : digits) small = small * 10 + static_cast<unsigned long>(c - '0');
        return mpz_class(small);
    }
    mpz_class integer;
    mpz_set_str(integer.get_mpz_t(), std::string(digits).c_str(), 10);
    return integer;
}

}  // namespace calc::numerals
