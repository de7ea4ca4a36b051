/*
 * Turns the expression's text into tokens, one per call of next(), which moves pos_ forward and
 * never back. Spaces and tabs are skipped, the first character picks the kind of token, and once
 * the text is used up each further call gives an end token. A number's value travels apart from
 * its token, in literal_, so the caller has to take it before the next number overwrites it.
 * Malformed text throws ParseFailure.
 */
#include "calc/lexer.h"

#include <optional>

#include "calc/numerals.h"

namespace calc::lexing {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_name_char(char c) {
    return is_letter(c) || is_digit(c) || c == '_';
}

int digit_value(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Above every base in use, so digit_of turns it into -1.
    return 99;
}

// The value of c as a digit of `base`, or -1.
int digit_of(char c, int base) {
    const int value = digit_value(c);
    return value < base ? value : -1;
}

}  // namespace

Token Lexer::next() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    if (pos_ == text_.size()) return {};
    const char c = text_[pos_];
    // A point starts a number only when a digit follows: ".5" is a literal, while a lone "."
    // reaches the switch and fails.
    if (is_digit(c) || (c == '.' && pos_ + 1 < text_.size() && is_digit(text_[pos_ + 1]))) {
        return number();
    }
    if (is_letter(c) || c == '_') {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && is_name_char(text_[pos_])) ++pos_;
        // The name is a view into the source text, which must outlive the token.
        return {TokenKind::name, text_.substr(start, pos_ - start)};
    }
    // Step past the character first, so that follows() looks at the one after it. The longest
    // operator wins: "***" reads as power, then star.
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

bool Lexer::follows(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
        ++pos_;
        return true;
    }
    return false;
}

Token Lexer::number() {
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

Number Lexer::prefixed_integer(char prefix) {
    const int base = (prefix == 'x' || prefix == 'X')   ? 16
                     : (prefix == 'o' || prefix == 'O') ? 8
                                                        : 2;
    pos_ += 2;
    // The underscore is skipped only when a digit of the base comes right after it, as in "0x_1f".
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
    // A bare "0x" ends here; mpz_class would throw std::invalid_argument for an empty string, not
    // ParseFailure.
    if (digits.empty()) throw ParseFailure{};
    return mpz_class(digits, base);
}

Number Lexer::decimal() {
    numerals::Decimal number;
    const auto stop = numerals::read_decimal(
        text_.begin() + static_cast<std::ptrdiff_t>(pos_), text_.end(),
        [](char c) { return is_digit(c) ? c - '0' : -1; }, [](char c) { return c == '.'; }, number);
    pos_ = static_cast<std::size_t>(stop - text_.begin());
    // A point or an exponent makes the literal a double even when its value is whole: "1e3" is
    // 1000.0, not the integer 1000.
    if (number.point || number.exponent) {
        const std::optional<double> value = numerals::nearest_double(std::move(number));
        if (!value) throw ParseFailure{};
        return *value;
    }

    // A decimal integer: no leading zeros unless it is all zeros.
    const std::string& digits = number.mantissa;
    // Zeros are tested before the leading-zero rule, so "000" is 0 while "007" fails below.
    if (digits.find_first_not_of('0') == std::string::npos) return mpz_class{0};
    if (digits[0] == '0' || digits.size() > MAX_DECIMAL_DIGITS) throw ParseFailure{};
    return numerals::decimal_integer(digits);
}

}  // namespace calc::lexing
