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
    //
    // A chain of powers runs from its last primary back to its first, so that
    // the stack holds one partial power rather than every primary of the chain:
    // the code is laid out in the order of the text, each primary followed by
    // its power and a jump back to the primary before it. Only parentheses
    // then make the stack deeper, and they nest at most MAX_NESTING deep.
    void parse_factor() {
        const bool negative = read_signs();
        const std::size_t start = code().size();
        std::optional<std::size_t> head = parse_primary(/*may_head_chain=*/true);
        if (token_.kind != TokenKind::power) {
            if (negative) emit_negate();
            return;
        }
        // A literal or a name is one instruction: put the entry jump before it.
        if (!head) {
            code().insert(code().begin() + static_cast<std::ptrdiff_t>(start), {Op::jump});
            head = start;
        }
        std::size_t segment = *head + 1;  // where the primary just read begins
        emit_power_of_top();
        if (negative) emit_negate();
        const std::size_t exit_jump = code().size();
        emit_jump(0);  // to the end of the chain, set below
        while (token_.kind == TokenKind::power) {
            advance();
            const bool sign = read_signs();
            const std::size_t next = code().size();
            parse_primary(/*may_head_chain=*/false);
            if (token_.kind == TokenKind::power) emit_power_of_top();
            if (sign) emit_negate();
            emit_jump(segment);
            segment = next;
        }
        jump_at(*head, segment);  // the chain starts with its last primary
        jump_at(exit_jump, code().size());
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
    // A primary that may begin a chain of powers and is longer than one
    // instruction (parentheses, a call) starts with a jump to the next
    // instruction, which the chain turns into its entry; returns where it is.
    std::optional<std::size_t> parse_primary(bool may_head_chain) {
        switch (token_.kind) {
            case TokenKind::number:
                emit_constant(lexer_.take_literal());
                advance();
                return std::nullopt;
            case TokenKind::left_paren: {
                const std::optional<std::size_t> head = reserve_jump(may_head_chain);
                advance();
                enter();
                parse_sum();
                leave();
                expect(TokenKind::right_paren);
                return head;
            }
            case TokenKind::name: {
                const std::uint32_t name = name_index(token_.text);
                advance();
                if (token_.kind == TokenKind::left_paren) {
                    const std::optional<std::size_t> head = reserve_jump(may_head_chain);
                    parse_call(name);
                    return head;
                }
                emit({Op::push_name, Expression::Operands::stack, name});
                return std::nullopt;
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
        emit({Op::call, Operands::stack, name, count});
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

    using Operands = Expression::Operands;

    std::vector<Expression::Instruction>& code() { return out_.code_; }

    void emit(Expression::Instruction instruction) { code().push_back(instruction); }

    void emit_jump(std::size_t target) {
        emit({Op::jump, Operands::stack, static_cast<std::uint32_t>(target)});
    }
    void jump_at(std::size_t at, std::size_t target) {
        code()[at].arg = static_cast<std::uint32_t>(target);
    }
    std::optional<std::size_t> reserve_jump(bool wanted) {
        if (!wanted) return std::nullopt;
        const std::size_t at = code().size();
        emit_jump(at + 1);
        return at;
    }

    void emit_constant(Number value) {
        out_.constants_.push_back({std::move(value), std::nullopt});
        emit({Op::push_constant, Operands::stack,
              static_cast<std::uint32_t>(out_.constants_.size() - 1)});
    }

    // A constant right operand is used in place rather than pushed: the last
    // instruction pushes it exactly when the whole right operand is that constant.
    void emit_binary(Op op) {
        if (code().back().op == Op::push_constant) {
            code().back() = {op, Operands::constant_right, code().back().arg};
        } else {
            emit({op});
        }
    }

    // The power of a chain's primary just read (on top, or a constant in place)
    // to the part of the chain after it (below).
    void emit_power_of_top() {
        if (code().back().op == Op::push_constant) {
            code().back() = {Op::power, Operands::constant_left, code().back().arg};
        } else {
            emit({Op::power, Operands::swapped});
        }
    }

    // Negation cannot fail, so a negated constant is folded into the constant.
    void emit_negate() {
        const auto& last = code().back();
        if (last.op == Op::push_constant) {
            Number& constant = out_.constants_[last.arg].value;
            constant = negate(constant);
        } else {
            emit({Op::negate});
        }
    }

    Lexer lexer_;
    Expression& out_;
    // Keys view the text being read, which outlives the parser.
    std::unordered_map<std::string_view, std::uint32_t> name_indices_;
    Token token_;
    int depth_ = 0;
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
    expression.max_stack_ = expression.stack_depth();
    for (Constant& constant : expression.constants_) constant.as_double = to_double(constant.value);
    return expression;
}

Result safe_eval(std::string_view expr, const NameTable& extra_vars) {
    const std::optional<Expression> expression = Expression::compile(expr);
    if (!expression) return EvalError{};
    return expression->evaluate(extra_vars);
}

}  // namespace calc
