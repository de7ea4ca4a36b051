// Tokens of the expression language, read one at a time. Private to the
// expression compiler (expression.cpp).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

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

class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    // The next token; throws ParseFailure on a character the language does not have.
    Token next();

    // The value of the number token just read.
    Number take_literal() { return std::move(literal_); }

private:
    bool follows(char c);
    Token number();
    // "0x" / "0o" / "0b", an optional "_", then at least one digit of the base.
    Number prefixed_integer(char prefix);
    // A decimal integer, or a decimal fraction with its optional exponent.
    Number decimal();

    std::string_view text_;
    std::size_t pos_ = 0;
    Number literal_;
};

}  // namespace calc::lexing
