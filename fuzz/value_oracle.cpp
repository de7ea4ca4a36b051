#include "value_oracle.h"

#include <gmpxx.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/cost.h"

namespace oracle {

namespace {

// Chains of powers longer than this (parentheses stop at 200 anyway) are
// beyond the oracle: it recurses once per power, twice over.
constexpr int MAX_DEPTH = 3000;

struct GiveUp {};   // beyond the oracle's own limits: undecided
struct Invalid {};  // not an expression of the language
struct Failure {};  // an evaluation that fails

// ---------------------------------------------------------------------------
// Tokens

enum class Kind {
    number,
    name,
    plus,
    minus,
    star,
    slash,
    floor_slash,
    percent,
    power,
    open,
    close,
    comma,
    end
};

struct Token {
    Kind kind;
    std::string_view name;
    calc::Number value;
};

bool digit_of(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v >= 0 && v < base;
}

bool letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool name_char(char c) {
    return letter(c) || (c >= '0' && c <= '9');
}

class Tokens {
public:
    explicit Tokens(const std::string& text) : text_(text) {
        for (;;) {
            while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
            if (at_ == text_.size()) break;
            tokens_.push_back(next());
        }
        tokens_.push_back({Kind::end, {}, calc::Number(0)});
    }
    std::vector<Token>& list() { return tokens_; }

private:
    char peek(std::size_t ahead = 0) const {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }

    Token next() {
        const char c = peek();
        if ((c >= '0' && c <= '9') || (c == '.' && digit_of(peek(1), 10))) return literal();
        if (letter(c)) {
            const std::size_t start = at_;
            while (name_char(peek())) ++at_;
            return {Kind::name, std::string_view(text_).substr(start, at_ - start),
                    calc::Number(0)};
        }
        ++at_;
        const auto two = [&](char second, Kind both, Kind one) {
            if (peek() != second) return one;
            ++at_;
            return both;
        };
        switch (c) {
            case '+':
                return {Kind::plus, {}, calc::Number(0)};
            case '-':
                return {Kind::minus, {}, calc::Number(0)};
            case '%':
                return {Kind::percent, {}, calc::Number(0)};
            case '(':
                return {Kind::open, {}, calc::Number(0)};
            case ')':
                return {Kind::close, {}, calc::Number(0)};
            case ',':
                return {Kind::comma, {}, calc::Number(0)};
            case '*':
                return {two('*', Kind::power, Kind::star), {}, calc::Number(0)};
            case '/':
                return {two('/', Kind::floor_slash, Kind::slash), {}, calc::Number(0)};
            default:
                throw Invalid{};
        }
    }

    // Digits of `base`, a single "_" allowed between two of them.
    std::string digits(int base) {
        std::string out;
        while (digit_of(peek(), base)) {
            out += peek();
            ++at_;
            if (peek() == '_' && digit_of(peek(1), base)) ++at_;
        }
        return out;
    }

    Token literal() {
        calc::Number value;
        const char prefix = peek(1);
        if (peek() == '0' && std::string_view("xXoObB").find(prefix) != std::string_view::npos &&
            prefix != '\0') {
            const int base = (prefix == 'x' || prefix == 'X')   ? 16
                             : (prefix == 'o' || prefix == 'O') ? 8
                                                                : 2;
            at_ += 2;
            if (peek() == '_' && digit_of(peek(1), base)) ++at_;
            const std::string run = digits(base);
            if (run.empty()) throw Invalid{};
            value = mpz_class(run, base);
        } else {
            value = decimal();
        }
        // A literal runs into no letter, digit or "_": 2pi, 2e, 1_ and 2j fail.
        if (name_char(peek())) throw Invalid{};
        return {Kind::number, {}, std::move(value)};
    }

    calc::Number decimal() {
        const std::string whole = digits(10);
        std::string fraction;
        bool is_double = false;
        if (peek() == '.') {
            ++at_;
            is_double = true;
            fraction = digits(10);
        }
        long long exponent = 0;
        const std::size_t sign_at = (peek(1) == '+' || peek(1) == '-') ? 2 : 1;
        if ((peek() == 'e' || peek() == 'E') && digit_of(peek(sign_at), 10)) {
            is_double = true;
            const bool negative = peek(1) == '-';
            at_ += sign_at;
            for (const char d : digits(10))
                exponent = std::min(exponent * 10 + (d - '0'), 1'000'000'000LL);
            if (negative) exponent = -exponent;
        }
        if (!is_double) {
            if (whole.find_first_not_of('0') == std::string::npos) return calc::Number(0);
            if (whole[0] == '0' || whole.size() > calc::MAX_DECIMAL_DIGITS) throw Invalid{};
            return calc::Number(mpz_class(whole, 10));
        }
        // 0.DIGITS times 10**scale, DIGITS from the first significant one.
        const std::string all = whole + fraction;
        const std::size_t first = all.find_first_not_of('0');
        if (first == std::string::npos) return calc::Number(0.0);
        const long long scale =
            static_cast<long long>(whole.size()) - static_cast<long long>(first) + exponent;
        if (scale > 400) return calc::Number(std::numeric_limits<double>::infinity());
        if (scale < -400) return calc::Number(0.0);
        const std::string normal = "0." + all.substr(first) + "e" + std::to_string(scale);
        double d = 0.0;
        const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), d);
        if (error == std::errc::result_out_of_range) {
            return calc::Number(scale > 0 ? std::numeric_limits<double>::infinity() : 0.0);
        }
        if (error != std::errc{} || end != normal.data() + normal.size()) throw Invalid{};
        return calc::Number(d);
    }

    const std::string& text_;
    std::size_t at_ = 0;
    std::vector<Token> tokens_;
};

// ---------------------------------------------------------------------------
// The tree, read by recursive descent straight from the grammar's table.

struct Node {
    enum class Type { number, name, call, binary, signs } type;
    Kind op = Kind::end;    // binary operator
    std::size_t token = 0;  // number, name or call
    std::vector<std::size_t> children;
    std::vector<Kind> signs;  // outermost first
};

class Reader {
public:
    explicit Reader(std::vector<Token>& tokens) : tokens_(tokens) {}

    std::size_t whole() {
        const std::size_t root = sum();
        if (kind() != Kind::end) throw Invalid{};
        return root;
    }
    std::vector<Node>& nodes() { return nodes_; }

private:
    Kind kind() const { return tokens_[at_].kind; }

    std::size_t add(Node node) {
        nodes_.push_back(std::move(node));
        return nodes_.size() - 1;
    }
    std::size_t binary(Kind op, std::size_t left, std::size_t right) {
        return add({Node::Type::binary, op, 0, {left, right}, {}});
    }

    // sum ::= term (("+" | "-") term)*
    std::size_t sum() {
        std::size_t left = term();
        while (kind() == Kind::plus || kind() == Kind::minus) {
            const Kind op = kind();
            ++at_;
            left = binary(op, left, term());
        }
        return left;
    }

    // term ::= factor (("*" | "/" | "//" | "%") factor)*
    std::size_t term() {
        std::size_t left = factor();
        while (kind() == Kind::star || kind() == Kind::slash || kind() == Kind::floor_slash ||
               kind() == Kind::percent) {
            const Kind op = kind();
            ++at_;
            left = binary(op, left, factor());
        }
        return left;
    }

    // factor ::= ("+" | "-") factor | power
    // A run of signs is one node, so that thousands of them do not recurse.
    std::size_t factor() {
        if (++depth_ > MAX_DEPTH) throw GiveUp{};
        std::vector<Kind> signs;
        while (kind() == Kind::plus || kind() == Kind::minus) {
            signs.push_back(kind());
            ++at_;
        }
        std::size_t result = power();
        if (!signs.empty())
            result = add({Node::Type::signs, Kind::end, 0, {result}, std::move(signs)});
        --depth_;
        return result;
    }

    // power ::= primary ["**" factor]
    std::size_t power() {
        const std::size_t base = primary();
        if (kind() != Kind::power) return base;
        ++at_;
        return binary(Kind::power, base, factor());
    }

    // primary ::= number | name | "(" sum ")" | call
    std::size_t primary() {
        const std::size_t token = at_;
        switch (kind()) {
            case Kind::number:
                ++at_;
                return add({Node::Type::number, Kind::end, token, {}, {}});
            case Kind::open: {
                ++at_;
                open();
                const std::size_t inner = sum();
                close();
                return inner;
            }
            case Kind::name:
                ++at_;
                if (kind() == Kind::open) return call(token);
                return add({Node::Type::name, Kind::end, token, {}, {}});
            default:
                throw Invalid{};
        }
    }

    // call ::= name "(" sum ("," sum)* [","] ")"
    std::size_t call(std::size_t name) {
        ++at_;
        open();
        Node node{Node::Type::call, Kind::end, name, {}, {}};
        node.children.push_back(sum());
        while (kind() == Kind::comma) {
            ++at_;
            if (kind() == Kind::close) break;
            node.children.push_back(sum());
        }
        close();
        return add(std::move(node));
    }

    void open() {
        if (++parentheses_ > 200) throw Invalid{};
    }
    void close() {
        if (kind() != Kind::close) throw Invalid{};
        ++at_;
        --parentheses_;
    }

    std::vector<Token>& tokens_;
    std::size_t at_ = 0;
    std::vector<Node> nodes_;
    int depth_ = 0;
    int parentheses_ = 0;
};

// ---------------------------------------------------------------------------
// Evaluation: operands left to right, the first failure ends it.

class Evaluator {
public:
    Evaluator(const std::vector<Node>& nodes, std::vector<Token>& tokens,
              const calc::NameTable& names)
        : nodes_(nodes), tokens_(tokens), names_(names) {}

    std::uint64_t used() const { return used_; }

    calc::Number value(std::size_t index) {
        if (++depth_ > MAX_DEPTH) throw GiveUp{};
        calc::Number result = compute(nodes_[index]);
        --depth_;
        return result;
    }

private:
    const calc::Binding* find(std::string_view name) const {
        if (const calc::Binding* binding = names_.find(name)) return binding;
        return calc::standard_bindings().find(name);
    }

    void charge(std::uint64_t units) {
        used_ = units > calc::MAX_EVALUATION_WORK ? calc::MAX_EVALUATION_WORK + 1 : used_ + units;
        if (used_ > calc::MAX_EVALUATION_WORK) throw GiveUp{};
    }

    static calc::Number check(const calc::Result& result) {
        if (!result) throw Failure{};
        return *result;
    }

    calc::Number compute(const Node& node) {
        switch (node.type) {
            case Node::Type::number:
                return tokens_[node.token].value;
            case Node::Type::name: {
                const calc::Binding* binding = find(tokens_[node.token].name);
                if (binding == nullptr || !std::holds_alternative<calc::Number>(*binding))
                    throw Failure{};
                return std::get<calc::Number>(*binding);
            }
            case Node::Type::call: {
                const calc::Binding* binding = find(tokens_[node.token].name);
                const auto* function = binding ? std::get_if<calc::Function>(binding) : nullptr;
                const auto count = static_cast<int>(node.children.size());
                if (function == nullptr || count < function->min_args ||
                    count > function->max_args) {
                    throw Failure{};
                }
                std::vector<calc::Number> arguments;
                for (const std::size_t child : node.children) arguments.push_back(value(child));
                for (const calc::Number& argument : arguments)
                    charge(calc::cost::integer(argument));
                calc::Number result = check(function->apply(arguments));
                charge(calc::cost::integer(result));
                return result;
            }
            case Node::Type::signs: {
                calc::Number operand = value(node.children[0]);
                for (auto sign = node.signs.rbegin(); sign != node.signs.rend(); ++sign) {
                    if (*sign == Kind::plus) continue;  // "+" leaves any number as it is
                    charge(calc::cost::integer(operand));
                    operand = calc::negate(operand);
                }
                return operand;
            }
            case Node::Type::binary:
                break;
        }
        const calc::Number a = value(node.children[0]);
        const calc::Number b = value(node.children[1]);
        switch (node.op) {
            case Kind::plus:
                charge(calc::cost::sum(a, b));
                return check(calc::add(a, b));
            case Kind::minus:
                charge(calc::cost::sum(a, b));
                return check(calc::subtract(a, b));
            case Kind::star:
                charge(calc::cost::product(a, b));
                return check(calc::multiply(a, b));
            case Kind::slash:
                charge(calc::cost::true_quotient(a, b));
                return check(calc::true_divide(a, b));
            case Kind::floor_slash:
                charge(calc::cost::floor_division(a, b));
                return check(calc::floor_divide(a, b));
            case Kind::percent:
                charge(calc::cost::floor_division(a, b));
                return check(calc::modulo(a, b));
            default:
                charge(calc::cost::power(a, b));
                return check(calc::power(a, b));
        }
    }

    const std::vector<Node>& nodes_;
    std::vector<Token>& tokens_;
    const calc::NameTable& names_;
    int depth_ = 0;
    std::uint64_t used_ = 0;
};

}  // namespace

Verdict evaluate(std::string_view text, const calc::NameTable& names) {
    // "^" is another way to write "**".
    std::string spelled;
    for (const char c : text) {
        if (c == '^') {
            spelled += "**";
        } else {
            spelled += c;
        }
    }
    std::optional<Evaluator> evaluator;
    const auto work = [&] { return evaluator ? evaluator->used() : 0; };
    try {
        Tokens tokens(spelled);
        Reader reader(tokens.list());
        const std::size_t root = reader.whole();
        evaluator.emplace(reader.nodes(), tokens.list(), names);
        calc::Number value = evaluator->value(root);
        return {true, std::move(value), work()};
    } catch (const GiveUp&) {
        return {false, calc::EvalError{}, work()};
    } catch (const Invalid&) {
        return {true, calc::EvalError{}, 0};
    } catch (const Failure&) {
        return {true, calc::EvalError{}, work()};
    }
}

}  // namespace oracle
