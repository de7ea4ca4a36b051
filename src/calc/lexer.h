// Tokens of the expression language, read one at a time. Private to the
// expression compiler (expression.cpp).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/number.h"
#include "calc/numerals.h"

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

    // The value of c as a digit of `base`, or -1.
    static int digit_of(char c, int base) {
        const int value = digit_value(c);
        return value < base ? value : -1;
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
        if (pos_ + 1 < text_.size() && text_[pos_] == '_' && digit_of(text_[pos_ + 1], base) >= 0) {
            ++pos_;
        }
        std::string digits;
        const auto stop = numerals::digit_run(
            text_.begin() + static_cast<std::ptrdiff_t>(pos_), text_.end(),
            [base](char c) { return digit_of(c, base); },
            [&digits](int value) {
                digits += "0123456789abcdef"[value];
                return true;
            });
        pos_ = static_cast<std::size_t>(stop - text_.begin());
        if (digits.empty()) throw ParseFailure{};
        return mpz_class(digits, base);
    }

    // A decimal integer, or a decimal fraction with its optional exponent.
    Number decimal() {
        numerals::Decimal number;
        const auto stop = numerals::read_decimal(
            text_.begin() + static_cast<std::ptrdiff_t>(pos_), text_.end(),
            [](char c) { return is_digit(c) ? c - '0' : -1; }, [](char c) { return c == '.'; },
            number);
        pos_ = static_cast<std::size_t>(stop - text_.begin());
        if (number.point || number.exponent) {
            const std::optional<double> value = numerals::nearest_double(std::move(number));
            if (!value) throw ParseFailure{};
            return *value;
        }

        // A decimal integer: no leading zeros unless it is all zeros.
        const std::string& digits = number.mantissa;
        if (digits.find_first_not_of('0') == std::string::npos) return mpz_class{0};
        if (digits[0] == '0' || digits.size() > MAX_DECIMAL_DIGITS) throw ParseFailure{};
        return numerals::decimal_integer(digits);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    Number literal_;
};

}  // namespace calc::lexing
