// Reading text into a program: name tables, the parser and compile.
#include "calc/expression.h"

#include <algorithm>
#include <numbers>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "calc/arithmetic.h"
#include "calc/lexer.h"

namespace calc {

// ---------------------------------------------------------------------------
// Name tables

NameTable::NameTable(std::initializer_list<std::pair<std::string, Binding>> entries) {
    for (const auto& [name, binding] : entries) set(name, binding);
}

void NameTable::set(std::string_view name, Binding binding) {
    for (auto& entry : entries_) {
        if (entry.first == name) {
            entry.second = std::move(binding);
            return;
        }
    }
    entries_.emplace_back(std::string(name), std::move(binding));
}

const Binding* NameTable::find(std::string_view name) const {
    for (const auto& entry : entries_) {
        // Sizes first: most names differ in length, and that needs no memcmp.
        if (entry.first.size() == name.size() && entry.first == name) return &entry.second;
    }
    return nullptr;
}

const NameTable& standard_bindings() {
    static const NameTable table{{"pi", Number(std::numbers::pi)}, {"e", Number(std::numbers::e)}};
    return table;
}

namespace {

using lexing::Lexer;
using lexing::ParseFailure;
using lexing::Token;
using lexing::TokenKind;

// Parentheses, those of calls included, nest at most this deep.
constexpr int MAX_NESTING = 200;

}  // namespace

// ---------------------------------------------------------------------------
// Parser: one function per grammar rule. Only parentheses recurse, at most
// MAX_NESTING deep; chains of signs and powers are read in loops.

class Parser {
public:
    Parser(std::string_view text, Expression& out) : lexer_(text), out_(out) { advance(); }

    void parse() {
        parse_sum();
        if (token_.kind != TokenKind::end) throw ParseFailure{};
    }

private:
    using Op = Expression::Op;

    void advance() { token_ = lexer_.next(); }

    void expect(TokenKind kind) {
        if (token_.kind != kind) throw ParseFailure{};
        advance();
    }

    // sum ::= term (("+" | "-") term)*
    void parse_sum() {
        parse_term();
        while (token_.kind == TokenKind::plus || token_.kind == TokenKind::minus) {
            const Op op = token_.kind == TokenKind::plus ? Op::add : Op::subtract;
            advance();
            parse_term();
            emit_binary(op);
        }
    }

    // term ::= factor (("*" | "/" | "//" | "%") factor)*
    void parse_term() {
        parse_factor();
        for (;;) {
            Op op;
            switch (token_.kind) {
                case TokenKind::star:
                    op = Op::multiply;
                    break;
                case TokenKind::slash:
                    op = Op::true_divide;
                    break;
                case TokenKind::floor_slash:
                    op = Op::floor_divide;
                    break;
                case TokenKind::percent:
                    op = Op::modulo;
                    break;
                default:
                    return;
            }
            advance();
            parse_factor();
            emit_binary(op);
        }
    }

    // factor ::= ("+" | "-") factor | power
    // power  ::= primary ["**" factor]
    // Read as: signs primary ("**" signs primary)*, folded from the right, so
    // -2**2 is -(2**2) and 2**-3**2 is 2**(-(3**2)).
    void parse_factor() {
        const bool negative = read_signs();
        parse_primary();
        std::vector<bool> exponent_signs;  // one per "**", for the folding below
        while (token_.kind == TokenKind::power) {
            advance();
            exponent_signs.push_back(read_signs());
            parse_primary();
        }
        for (auto sign = exponent_signs.rbegin(); sign != exponent_signs.rend(); ++sign) {
            if (*sign) emit_negate();
            emit_binary(Op::power);
        }
        if (negative) emit_negate();
    }

    // Any run of signs; only the parity of the minus signs matters, since "+"
    // is the identity and two negations cancel for both kinds of Number.
    bool read_signs() {
        bool negative = false;
        while (token_.kind == TokenKind::plus || token_.kind == TokenKind::minus) {
            if (token_.kind == TokenKind::minus) negative = !negative;
            advance();
        }
        return negative;
    }

    // primary ::= number | name | "(" sum ")" | call
    // call    ::= name "(" sum ("," sum)* [","] ")"
    void parse_primary() {
        switch (token_.kind) {
            case TokenKind::number:
                emit_constant(lexer_.take_literal());
                advance();
                return;
            case TokenKind::left_paren:
                advance();
                enter();
                parse_sum();
                leave();
                expect(TokenKind::right_paren);
                return;
            case TokenKind::name: {
                const std::uint32_t name = name_index(token_.text);
                advance();
                if (token_.kind == TokenKind::left_paren) {
                    parse_call(name);
                } else {
                    emit({Op::push_name, name}, +1);
                }
                return;
            }
            default:
                throw ParseFailure{};
        }
    }

    void parse_call(std::uint32_t name) {
        advance();  // "("
        enter();
        std::uint32_t count = 0;
        do {
            parse_sum();
            ++count;
            if (token_.kind != TokenKind::comma) break;
            advance();
        } while (token_.kind != TokenKind::right_paren);
        leave();
        expect(TokenKind::right_paren);
        emit({Op::call, name, count}, 1 - static_cast<long>(count));
    }

    void enter() {
        if (++depth_ > MAX_NESTING) throw ParseFailure{};
    }
    void leave() { --depth_; }

    // Hashed: a pasted text may hold a hundred thousand distinct names.
    std::uint32_t name_index(std::string_view name) {
        const auto [entry, added] =
            name_indices_.try_emplace(name, static_cast<std::uint32_t>(out_.names_.size()));
        if (added) out_.names_.emplace_back(name);
        return entry->second;
    }

    void emit(Expression::Instruction instruction, long stack_change) {
        out_.code_.push_back(instruction);
        stack_ += stack_change;
        out_.max_stack_ = std::max(out_.max_stack_, static_cast<std::size_t>(stack_));
    }

    void emit_constant(Number value) {
        out_.constants_.push_back({std::move(value), std::nullopt});
        emit({Op::push_constant, static_cast<std::uint32_t>(out_.constants_.size() - 1)}, +1);
    }

    // A constant right operand is used in place rather than pushed: the last
    // instruction pushes it exactly when the whole right operand is that constant.
    void emit_binary(Op op) {
        auto& code = out_.code_;
        if (code.back().op == Op::push_constant) {
            const std::uint32_t constant = code.back().arg;
            code.pop_back();
            --stack_;
            emit({op, constant, 0, true}, 0);
        } else {
            emit({op}, -1);
        }
    }

    // Negation cannot fail, so a negated constant is folded into the constant.
    void emit_negate() {
        auto& last = out_.code_.back();
        if (last.op == Op::push_constant) {
            Number& constant = out_.constants_[last.arg].value;
            constant = negate(constant);
        } else {
            emit({Op::negate}, 0);
        }
    }

    Lexer lexer_;
    Expression& out_;
    // Keys view the text being read, which outlives the parser.
    std::unordered_map<std::string_view, std::uint32_t> name_indices_;
    Token token_;
    int depth_ = 0;
    long stack_ = 0;
};

std::optional<Expression> Expression::compile(std::string_view text) {
    Expression expression;
    // Typical keypad texts then never regrow these.
    expression.code_.reserve(16);
    expression.constants_.reserve(8);
    try {
        Parser(text, expression).parse();
    } catch (const ParseFailure&) {
        return std::nullopt;
    }
    for (Constant& constant : expression.constants_) {
        if (constant.value.is_integer()) {
            constant.as_double = integer_to_double(constant.value.integer());
        }
    }
    return expression;
}

Result safe_eval(std::string_view expr, const NameTable& extra_vars) {
    const std::optional<Expression> expression = Expression::compile(expr);
    if (!expression) return EvalError{};
    return expression->evaluate(extra_vars);
}

}  // namespace calc
