// Tokens of the expression language, read one at a time. Private to the
// expression compiler (expression.cpp).
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "calc/number.h"

namespace calc::lexing {

// Reading stops at the first fault anywhere in the recursive descent; this
// never leaves the compiler: Expression::compile turns it into an empty result.
struct ParseFailure {};

enum class TokenKind {
    number,
    name,
    plus,
    minus,
    star,
    slash,
    floor_slash,
    percent,
    power,
    left_paren,
    right_paren,
    comma,
    end
};

struct Token {
    TokenKind kind = TokenKind::end;
    std::string_view text;  // the name, for names
};

inline bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
inline bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool is_name_char(char c) {
    return is_letter(c) || is_digit(c) || c == '_';
}

inline int digit_value(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    // The value of the number token just read.
    Number take_literal() { return std::move(literal_); }

    Token next() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
        if (pos_ == text_.size()) return {};
        const char c = text_[pos_];
        if (is_digit(c) || (c == '.' && pos_ + 1 < text_.size() && is_digit(text_[pos_ + 1]))) {
            return number();
        }
        if (is_letter(c) || c == '_') {
            const std::size_t start = pos_;
            while (pos_ < text_.size() && is_name_char(text_[pos_])) ++pos_;
            return {TokenKind::name, text_.substr(start, pos_ - start)};
        }
        ++pos_;
        switch (c) {
            case '+':
                return {TokenKind::plus, {}};
            case '-':
                return {TokenKind::minus, {}};
            case '%':
                return {TokenKind::percent, {}};
            case '(':
                return {TokenKind::left_paren, {}};
            case ')':
                return {TokenKind::right_paren, {}};
            case ',':
                return {TokenKind::comma, {}};
            case '^':
                return {TokenKind::power, {}};  // "^" is another way to write "**"
            case '*':
                return {follows('*') ? TokenKind::power : TokenKind::star, {}};
            case '/':
                return {follows('/') ? TokenKind::floor_slash : TokenKind::slash, {}};
            default:
                throw ParseFailure{};
        }
    }

private:
    bool follows(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool at_digit(int base) const { return pos_ < text_.size() && digit_value(text_[pos_]) < base; }

    // digits ::= digit ("_"? digit)*, appended to `out` without underscores.
    // An underscore not followed by a digit is left for the caller to reject.
    void digit_run(int base, std::string& out) {
        while (at_digit(base)) {
            out += text_[pos_++];
            if (pos_ + 1 < text_.size() && text_[pos_] == '_' &&
                digit_value(text_[pos_ + 1]) < base) {
                ++pos_;
            }
        }
    }

    Token number() {
        const char first = text_[pos_];
        const char second = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
        if (first == '0' && (second == 'x' || second == 'X' || second == 'o' || second == 'O' ||
                             second == 'b' || second == 'B')) {
            literal_ = prefixed_integer(second);
        } else {
            literal_ = decimal();
        }
        // 2pi, 2e, 1_ and 2j are not literals followed by something else: they fail.
        if (pos_ < text_.size() && is_name_char(text_[pos_])) throw ParseFailure{};
        return {TokenKind::number, {}};
    }

    // "0x" / "0o" / "0b", an optional "_", then at least one digit of the base.
    Number prefixed_integer(char prefix) {
        const int base = (prefix == 'x' || prefix == 'X')   ? 16
                         : (prefix == 'o' || prefix == 'O') ? 8
                                                            : 2;
        pos_ += 2;
        if (pos_ + 1 < text_.size() && text_[pos_] == '_' && digit_value(text_[pos_ + 1]) < base) {
            ++pos_;
        }
        std::string digits;
        digit_run(base, digits);
        if (digits.empty()) throw ParseFailure{};
        return mpz_class(digits, base);
    }

    // A decimal integer, or a decimal fraction with its optional exponent.
    Number decimal() {
        std::string text;
        digit_run(10, text);
        const std::size_t integer_digits = text.size();
        bool fraction = false;
        if (pos_ < text_.size() && text_[pos_] == '.') {
            fraction = true;
            text += text_[pos_++];
            digit_run(10, text);
        }
        long long exponent = 0;
        if (exponent_follows()) {
            fraction = true;
            ++pos_;  // the "e"
            bool negative = false;
            if (text_[pos_] == '+' || text_[pos_] == '-') negative = text_[pos_++] == '-';
            std::string exponent_digits;
            digit_run(10, exponent_digits);
            // Saturate: past a few thousand the value is 0.0 or infinity anyway.
            for (char c : exponent_digits) {
                exponent = std::min<long long>(exponent * 10 + (c - '0'), 1'000'000'000);
            }
            if (negative) exponent = -exponent;
            text += 'e';
            text += std::to_string(exponent);
        }
        if (fraction) return read_double(text, integer_digits, exponent);

        // A decimal integer: no leading zeros unless it is all zeros.
        const bool all_zeros = text.find_first_not_of('0') == std::string::npos;
        if (all_zeros) return mpz_class{0};
        if (text[0] == '0' || text.size() > MAX_DECIMAL_DIGITS) throw ParseFailure{};
        if (text.size() <= 19) {  // fits an unsigned long: skip GMP's text reader
            unsigned long small = 0;
            for (char c : text) small = small * 10 + static_cast<unsigned long>(c - '0');
            return mpz_class(small);
        }
        return mpz_class(text, 10);
    }

    // "e" or "E", an optional sign, and a digit: anything less is no exponent.
    bool exponent_follows() const {
        if (pos_ >= text_.size() || (text_[pos_] != 'e' && text_[pos_] != 'E')) return false;
        std::size_t at = pos_ + 1;
        if (at < text_.size() && (text_[at] == '+' || text_[at] == '-')) ++at;
        return at < text_.size() && is_digit(text_[at]);
    }

    // The nearest double, ties to even; out of range gives infinity or zero.
    static double read_double(const std::string& text, std::size_t integer_digits,
                              long long exponent) {
        double value = 0.0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc::result_out_of_range) {
            // The power of ten of the leading significant digit tells the direction.
            const std::size_t lead = text.find_first_of("123456789");
            if (lead == std::string::npos) return 0.0;
            const long long position = lead < integer_digits
                                           ? static_cast<long long>(integer_digits - lead)
                                           : -static_cast<long long>(lead - integer_digits - 1);
            return position + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
        if (result.ec != std::errc{}) throw ParseFailure{};
        return value;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    Number literal_;
};

}  // namespace calc::lexing
