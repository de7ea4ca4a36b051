#include "calc/expression.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <numbers>
#include <optional>

#include "calc/arithmetic.h"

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

// ---------------------------------------------------------------------------
// Tokens

namespace {

// Parentheses, those of calls included, nest at most this deep.
constexpr int MAX_NESTING = 200;

// Integer work allowed in one evaluation. Each operand and result costs its
// bits times (1 + bits / WORK_SCALE_BITS), since GMP's time grows faster than
// the size. Each operation is bounded by MAX_INTEGER_BITS; this bounds how much
// one text may ask for in all, so even a megabyte of huge powers fails within
// a fraction of a second instead of running for seconds and filling memory,
// while thousands of operations on 4300-digit integers still go through.
constexpr std::size_t WORK_SCALE_BITS = 16 * 1024;
constexpr std::size_t MAX_EVALUATION_WORK = std::size_t{1} << 29;

// Reading stops at the first fault anywhere in the recursive descent; this
// never leaves the file: compile() turns it into an empty result.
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

    std::uint32_t name_index(std::string_view name) {
        for (std::size_t i = 0; i < out_.names_.size(); ++i) {
            if (out_.names_[i] == name) return static_cast<std::uint32_t>(i);
        }
        out_.names_.emplace_back(name);
        return static_cast<std::uint32_t>(out_.names_.size() - 1);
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
    Token token_;
    int depth_ = 0;
    long stack_ = 0;
};

// ---------------------------------------------------------------------------
// Evaluation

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

namespace {

// Counts the integer bits that an evaluation handles; see MAX_EVALUATION_WORK.
class WorkMeter {
public:
    // False once the evaluation has done more than its share.
    [[nodiscard]] bool charge(const Number& n) {
        if (n.is_integer()) {
            // Whole limbs are precise enough here, and cheaper to read than bits.
            const std::size_t bits = mpz_size(n.integer().get_mpz_t()) * GMP_NUMB_BITS;
            used_ += bits * (1 + bits / WORK_SCALE_BITS);
        }
        return used_ <= MAX_EVALUATION_WORK;
    }

private:
    std::size_t used_ = 0;
};

}  // namespace

namespace {

// The values of one evaluation, by stack position. A position refers to a
// constant or a bound value in place, and owns a value only once one has been
// computed there: pushing never copies an integer. Small programs keep all of
// it on the machine stack, and only the slots used are ever constructed.
class ValueStack {
public:
    explicit ValueStack(std::size_t capacity) {
        if (capacity > INLINE) {
            heap_refs_.resize(capacity);
            heap_values_.resize(capacity);
            refs_ = heap_refs_.data();
            values_ = heap_values_.data();
        }
    }
    ValueStack(const ValueStack&) = delete;
    ValueStack& operator=(const ValueStack&) = delete;
    ~ValueStack() {
        if (values_ == inline_slots()) std::destroy_n(inline_slots(), inline_constructed_);
    }

    const Number& top() const { return *refs_[size_ - 1]; }
    const Number& below_top() const { return *refs_[size_ - 2]; }

    void push_ref(const Number* value) { refs_[size_++] = value; }

    // Replaces the top `count` values by `value`.
    void replace_top(std::size_t count, Number&& value) {
        size_ -= count;
        refs_[size_] = &store(size_, std::move(value));
        ++size_;
    }

    // The top `count` values side by side, as a function call takes them.
    std::span<const Number> top_values(std::size_t count) {
        if (count == 1) return {refs_[size_ - 1], 1};
        arguments_.clear();
        for (std::size_t i = size_ - count; i < size_; ++i) arguments_.push_back(*refs_[i]);
        return arguments_;
    }

private:
    static constexpr std::size_t INLINE = 16;

    Number* inline_slots() { return std::launder(reinterpret_cast<Number*>(inline_storage_)); }

    Number& store(std::size_t slot, Number&& value) {
        if (values_ != inline_slots()) return values_[slot] = std::move(value);
        // Inline slots are constructed in order the first time they are reached.
        while (inline_constructed_ < slot) {
            std::construct_at(inline_slots() + inline_constructed_++, 0.0);
        }
        if (slot == inline_constructed_) {
            ++inline_constructed_;
            return *std::construct_at(inline_slots() + slot, std::move(value));
        }
        return inline_slots()[slot] = std::move(value);
    }

    std::array<const Number*, INLINE> inline_refs_;
    alignas(Number) std::byte inline_storage_[INLINE * sizeof(Number)];
    std::size_t inline_constructed_ = 0;
    std::vector<const Number*> heap_refs_;
    std::vector<Number> heap_values_;
    std::vector<Number> arguments_;
    const Number** refs_ = inline_refs_.data();
    Number* values_ = inline_slots();
    std::size_t size_ = 0;
};

}  // namespace

namespace {

// The bindings of a program's names in one table, looked up once; `override`
// (when named) takes the place of the table's binding for its name.
class ResolvedNames {
public:
    ResolvedNames(const std::vector<std::string>& names, const NameTable& extra_vars,
                  std::string_view override_name = {}, const Binding* override = nullptr) {
        if (names.size() > INLINE) {
            heap_.resize(names.size());
            data_ = heap_.data();
        }
        const NameTable& standard = standard_bindings();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const Binding* binding = nullptr;
            if (override != nullptr && names[i] == override_name) binding = override;
            if (binding == nullptr) binding = extra_vars.find(names[i]);
            if (binding == nullptr) binding = standard.find(names[i]);
            if (binding == nullptr) complete_ = false;
            data_[i] = binding;
        }
    }
    ResolvedNames(const ResolvedNames&) = delete;
    ResolvedNames& operator=(const ResolvedNames&) = delete;

    // False when a name is bound nowhere: every evaluation then fails.
    bool complete() const { return complete_; }
    const Binding* const* data() const { return data_; }

private:
    static constexpr std::size_t INLINE = 8;
    std::array<const Binding*, INLINE> inline_{};
    std::vector<const Binding*> heap_;
    const Binding** data_ = inline_.data();
    bool complete_ = true;
};

}  // namespace

Result Expression::evaluate(const NameTable& extra_vars) const {
    const ResolvedNames names(names_, extra_vars);
    if (!names.complete()) return EvalError{};
    return run(names.data());
}

std::vector<Result> Expression::evaluate_for_each(const NameTable& extra_vars,
                                                  std::string_view variable,
                                                  std::span<const Number> values) const {
    Binding value = Number(0.0);
    const ResolvedNames names(names_, extra_vars, variable, &value);
    std::vector<Result> results;
    results.reserve(values.size());
    for (const Number& x : values) {
        if (!names.complete()) {
            results.emplace_back(EvalError{});
            continue;
        }
        std::get<Number>(value) = x;
        results.push_back(run(names.data()));
    }
    return results;
}

Result Expression::run(const Binding* const* bindings) const {
    ValueStack stack(max_stack_);
    WorkMeter work;
    for (const Instruction& instruction : code_) {
        switch (instruction.op) {
            case Op::push_constant:
                stack.push_ref(&constants_[instruction.arg].value);
                break;
            case Op::push_name: {
                const auto* value = std::get_if<Number>(bindings[instruction.arg]);
                if (value == nullptr) return EvalError{};  // a function used as a value
                stack.push_ref(value);
                break;
            }
            case Op::negate:
                if (!work.charge(stack.top())) return EvalError{};
                stack.replace_top(1, negate(stack.top()));
                break;
            case Op::call: {
                const auto* function = std::get_if<Function>(bindings[instruction.arg]);
                const auto count = static_cast<int>(instruction.count);
                if (function == nullptr || count < function->min_args ||
                    count > function->max_args) {
                    return EvalError{};
                }
                Result result = function->apply(stack.top_values(instruction.count));
                if (!result || !work.charge(*result)) return EvalError{};
                stack.replace_top(instruction.count, *std::move(result));
                break;
            }
            default: {
                const bool constant_right = instruction.constant_right;
                const Number& left = constant_right ? stack.top() : stack.below_top();
                const Number& right =
                    constant_right ? constants_[instruction.arg].value : stack.top();
                if (!work.charge(left) || !work.charge(right)) return EvalError{};
                const std::optional<double>* as_double =
                    constant_right ? &constants_[instruction.arg].as_double : nullptr;
                Result result = as_double && *as_double && left.is_double()
                                    ? apply_binary(instruction.op, left, **as_double)
                                    : apply_binary(instruction.op, left, right);
                if (!result || !work.charge(*result)) return EvalError{};
                stack.replace_top(constant_right ? 1 : 2, *std::move(result));
                break;
            }
        }
    }
    return stack.top();
}

Result Expression::apply_binary(Op op, const Number& a, const Number& b) {
    switch (op) {
        case Op::add:
            return add(a, b);
        case Op::subtract:
            return subtract(a, b);
        case Op::multiply:
            return multiply(a, b);
        case Op::true_divide:
            return true_divide(a, b);
        case Op::floor_divide:
            return floor_divide(a, b);
        case Op::modulo:
            return modulo(a, b);
        case Op::power:
            return power(a, b);
        default:
            return EvalError{};
    }
}

Result safe_eval(std::string_view expr, const NameTable& extra_vars) {
    const std::optional<Expression> expression = Expression::compile(expr);
    if (!expression) return EvalError{};
    return expression->evaluate(extra_vars);
}

}  // namespace calc
