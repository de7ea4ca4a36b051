#include "value_oracle.h"

#include <gmpxx.h>
#include <mpfr.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <optional>
#include <system_error>

namespace oracle {

namespace {

using calc::Number;

struct Invalid {};  // not an expression of the language
struct Failure {};  // an evaluation that fails
struct GiveUp {};   // beyond the oracle's own bound on work: no verdict

// The oracle stops past three times the evaluator's bound: far enough to see
// the values and failures of the texts that the evaluator finishes (the cost
// model charges each operation between about a third of the oracle's bound
// and all of it), near enough to stay within a second.
constexpr std::uint64_t MAX_WORK = 3 * calc::MAX_EVALUATION_WORK;

constexpr double INF = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------
// Tokens: a number, a name, an operator or bracket spelled as in the text, or
// the end.

struct Token {
    enum class Type { number, name, symbol, end } type;
    std::string_view text;
    Number value;
};

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

bool starts_name(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool continues_name(char c) {
    return starts_name(c) || (c >= '0' && c <= '9');
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::vector<Token> all() {
        std::vector<Token> tokens;
        for (;;) {
            while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
            if (at_ == text_.size()) break;
            tokens.push_back(next());
        }
        tokens.push_back({Token::Type::end, {}, Number(0)});
        return tokens;
    }

private:
    char peek(std::size_t ahead = 0) const {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }

    Token next() {
        const std::size_t start = at_;
        const char c = peek();
        if ((c >= '0' && c <= '9') || (c == '.' && digit_value(peek(1)) < 10)) {
            Number value = literal();
            // A literal runs into no letter, digit or "_": 2pi, 2e, 1_ and 2j fail.
            if (continues_name(peek())) throw Invalid{};
            return {Token::Type::number, text_.substr(start, at_ - start), std::move(value)};
        }
        if (starts_name(c)) {
            while (continues_name(peek())) ++at_;
            return {Token::Type::name, text_.substr(start, at_ - start), Number(0)};
        }
        if (std::string_view("+-%(),").find(c) == std::string_view::npos || c == '\0') {
            // "*" and "**", "/" and "//"; "^" was spelled "**" before.
            if (c != '*' && c != '/') throw Invalid{};
            at_ += peek(1) == c ? 2 : 1;
        } else {
            ++at_;
        }
        return {Token::Type::symbol, text_.substr(start, at_ - start), Number(0)};
    }

    // Digits below `base`, a single "_" allowed between two of them.
    std::string digits(int base) {
        std::string run;
        while (digit_value(peek()) < base) {
            run += peek();
            ++at_;
            if (peek() == '_' && digit_value(peek(1)) < base) ++at_;
        }
        return run;
    }

    Number literal() {
        const char marker = peek(1);
        int base = 10;
        if (peek() == '0' && (marker == 'x' || marker == 'X')) base = 16;
        if (peek() == '0' && (marker == 'o' || marker == 'O')) base = 8;
        if (peek() == '0' && (marker == 'b' || marker == 'B')) base = 2;
        if (base == 10) return decimal();
        at_ += 2;
        if (peek() == '_' && digit_value(peek(1)) < base) ++at_;
        const std::string run = digits(base);
        if (run.empty()) throw Invalid{};
        return Number(mpz_class(run, base));
    }

    Number decimal() {
        const std::string whole = digits(10);
        std::string fraction;
        bool real = false;
        if (peek() == '.') {
            ++at_;
            real = true;
            fraction = digits(10);
        }
        long long exponent = 0;
        const std::size_t sign = (peek(1) == '+' || peek(1) == '-') ? 1 : 0;
        if ((peek() == 'e' || peek() == 'E') && digit_value(peek(1 + sign)) < 10) {
            real = true;
            const bool negative = peek(1) == '-';
            at_ += 1 + sign;
            for (const char d : digits(10))
                exponent = std::min(exponent * 10 + (d - '0'), 1'000'000'000LL);
            if (negative) exponent = -exponent;
        }
        if (!real) {
            if (whole.find_first_not_of('0') == std::string::npos) return Number(0);
            if (whole[0] == '0' || whole.size() > calc::MAX_DECIMAL_DIGITS) throw Invalid{};
            return Number(mpz_class(whole, 10));
        }
        // 0.DIGITS times 10**scale, DIGITS from the first significant one.
        const std::string all = whole + fraction;
        const std::size_t first = all.find_first_not_of('0');
        if (first == std::string::npos) return Number(0.0);
        const long long scale =
            static_cast<long long>(whole.size()) - static_cast<long long>(first) + exponent;
        if (scale > 400) return Number(INF);
        if (scale < -400) return Number(0.0);
        const std::string normal = "0." + all.substr(first) + "e" + std::to_string(scale);
        double d = 0.0;
        const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), d);
        if (error == std::errc::result_out_of_range) return Number(scale > 0 ? INF : 0.0);
        if (error != std::errc{} || end != normal.data() + normal.size()) throw Invalid{};
        return Number(d);
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// ---------------------------------------------------------------------------
// The tree, read by recursive descent straight from the grammar. Only
// parentheses recurse (at most 200 deep): runs of operators of one level, signs
// and chains of powers are each one node with a list.

struct Node {
    enum class Type { number, name, call, operations, chain } type;
    std::size_t token = 0;              // number, name, call
    std::vector<std::size_t> operands;  // call: arguments; operations, chain: in text order
    // operations: the operator before each operand but the first
    std::vector<std::string_view> operators;
    // chain: the signs written before each operand, e.g. "-+-"
    std::vector<std::string> signs;
};

class Parser {
public:
    explicit Parser(const std::vector<Token>& tokens) : tokens_(tokens) {}

    std::size_t text() {
        const std::size_t root = sum();
        if (tokens_[at_].type != Token::Type::end) throw Invalid{};
        return root;
    }
    std::vector<Node>& nodes() { return nodes_; }

private:
    bool at_symbol(std::string_view symbol) const {
        return tokens_[at_].type == Token::Type::symbol && tokens_[at_].text == symbol;
    }
    bool at_any(std::initializer_list<std::string_view> symbols) const {
        return std::any_of(symbols.begin(), symbols.end(),
                           [this](std::string_view s) { return at_symbol(s); });
    }
    void expect(std::string_view symbol) {
        if (!at_symbol(symbol)) throw Invalid{};
        ++at_;
    }
    std::size_t add(Node node) {
        nodes_.push_back(std::move(node));
        return nodes_.size() - 1;
    }

    // sum ::= term (("+" | "-") term)*   term ::= factor (("*" | "/" | "//" | "%") factor)*
    std::size_t sum() {
        return operations({"+", "-"}, [this] { return term(); });
    }
    std::size_t term() {
        return operations({"*", "/", "//", "%"}, [this] { return factor(); });
    }
    template <typename Operand>
    std::size_t operations(std::initializer_list<std::string_view> symbols, Operand operand) {
        const std::size_t first = operand();
        if (!at_any(symbols)) return first;
        Node node{Node::Type::operations, 0, {first}, {}, {}};
        while (at_any(symbols)) {
            node.operators.push_back(tokens_[at_++].text);
            node.operands.push_back(operand());
        }
        return add(std::move(node));
    }

    // factor ::= ("+" | "-") factor | primary ["**" factor]
    std::size_t factor() {
        Node chain{Node::Type::chain, 0, {}, {}, {}};
        for (;;) {
            std::string signs;
            while (at_any({"+", "-"})) signs += tokens_[at_++].text;
            chain.signs.push_back(std::move(signs));
            chain.operands.push_back(primary());
            if (!at_symbol("**")) break;
            ++at_;
        }
        if (chain.operands.size() == 1 && chain.signs[0].empty()) return chain.operands[0];
        return add(std::move(chain));
    }

    // primary ::= number | name | "(" sum ")" | name "(" sum ("," sum)* [","] ")"
    std::size_t primary() {
        const std::size_t token = at_;
        if (tokens_[at_].type == Token::Type::number) {
            ++at_;
            return add({Node::Type::number, token, {}, {}, {}});
        }
        if (at_symbol("(")) {
            open();
            const std::size_t inner = sum();
            close();
            return inner;
        }
        if (tokens_[at_].type != Token::Type::name) throw Invalid{};
        ++at_;
        if (!at_symbol("(")) return add({Node::Type::name, token, {}, {}, {}});
        open();
        Node call{Node::Type::call, token, {sum()}, {}, {}};
        while (at_symbol(",")) {
            ++at_;
            if (at_symbol(")")) break;
            call.operands.push_back(sum());
        }
        close();
        return add(std::move(call));
    }

    void open() {
        ++at_;
        if (++nesting_ > 200) throw Invalid{};
    }
    void close() {
        expect(")");
        --nesting_;
    }

    const std::vector<Token>& tokens_;
    std::size_t at_ = 0;
    std::vector<Node> nodes_;
    int nesting_ = 0;
};

// ---------------------------------------------------------------------------
// Exact values rounded once, through MPFR.

std::size_t bits_of(const mpz_class& z) {
    return sgn(z) == 0 ? 0 : mpz_sizeinbase(z.get_mpz_t(), 2);
}

std::size_t limbs(const Number& n) {
    return n.is_integer() ? mpz_size(n.integer().get_mpz_t()) : 0;
}

class Real {
public:
    explicit Real(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    ~Real() { mpfr_clear(value_); }
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

// The double nearest to f's exact value (the core's double functions are correctly
// rounded), subnormals rounded once, as an IEEE operation rounds them.
template <typename F>
double nearest_value(F f) {
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    Real result(53);
    mpfr_subnormalize(result.get(), f(result.get()), MPFR_RNDN);
    const double d = mpfr_get_d(result.get(), MPFR_RNDN);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return d;
}

using RealFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
double nearest_of(RealFunction f, double x) {
    return nearest_value([f, x](mpfr_ptr result) {
        Real operand(53);
        mpfr_set_d(operand.get(), x, MPFR_RNDN);
        return f(result, operand.get(), MPFR_RNDN);
    });
}

double nearest_power(double x, double y) {
    return nearest_value([x, y](mpfr_ptr result) {
        Real base(53);
        Real exponent(53);
        mpfr_set_d(base.get(), x, MPFR_RNDN);
        mpfr_set_d(exponent.get(), y, MPFR_RNDN);
        return mpfr_pow(result, base.get(), exponent.get(), MPFR_RNDN);
    });
}

// The double nearest to a / b, b not zero, ties to even, subnormals included;
// a failure where it would lie beyond the largest double.
double nearest_double(const mpz_class& a, const mpz_class& b) {
    const bool negative = (sgn(a) < 0) != (sgn(b) < 0);
    const auto sign = [negative](double magnitude) { return negative ? -magnitude : magnitude; };
    if (sgn(a) == 0) return sign(0.0);
    const mpz_class n = abs(a);
    const mpz_class d = abs(b);
    // n/d lies between 2**(e-1) and 2**(e+1), then from 2**(e-1) up to 2**e.
    long e = static_cast<long>(bits_of(n)) - static_cast<long>(bits_of(d));
    if (e >= 1025) throw Failure{};
    if (e <= -1076) return sign(0.0);
    const bool at_least =
        e >= 0 ? n >= (d << static_cast<mp_bitcnt_t>(e)) : (n << static_cast<mp_bitcnt_t>(-e)) >= d;
    if (at_least) ++e;
    // A double from 2**(e-1) to 2**e has 53 bits, fewer below 2**-1022, where
    // its last one weighs 2**-1074.
    const long precision = std::min(53L, e + 1074);
    if (precision <= 0) {
        // Below 2**-1074: the nearest is 2**-1074 above its half, else zero.
        const bool above_half = precision == 0 && (n << 1075U) != d;
        return sign(above_half ? 0x1p-1074 : 0.0);
    }
    Real numerator(std::max<mpfr_prec_t>(static_cast<mpfr_prec_t>(bits_of(n)), 2));
    mpfr_set_z(numerator.get(), n.get_mpz_t(), MPFR_RNDN);  // exact
    Real quotient(static_cast<mpfr_prec_t>(precision));
    mpfr_div_z(quotient.get(), numerator.get(), d.get_mpz_t(), MPFR_RNDN);
    if (mpfr_get_exp(quotient.get()) > 1024) throw Failure{};
    return sign(mpfr_get_d(quotient.get(), MPFR_RNDN));  // exact: it has the double's bits
}

double as_double(const Number& n) {
    return n.is_double() ? n.real() : nearest_double(n.integer(), 1);
}

// |n| rounded to 53 bits as m * 2**k with 0.5 <= m < 1: how the logarithms
// take integers beyond the double range.
double scaled(const mpz_class& n, long& k) {
    Real rounded(53);
    mpfr_set_z(rounded.get(), n.get_mpz_t(), MPFR_RNDN);
    return std::fabs(mpfr_get_d_2exp(&k, rounded.get(), MPFR_RNDN));
}

// How |base| ** exponent compares with MAX_INTEGER_BITS in size, |base| >= 2:
// the evaluator estimates log2|base| * exponent, so within a hair of the limit
// the oracle cannot tell, unless |base| is a power of two.
enum class Size { fits, too_large, unknown };
Size power_size(const mpz_class& base, unsigned long exponent) {
    const mpz_class magnitude = abs(base);
    const std::size_t bits = bits_of(magnitude);
    const double limit = static_cast<double>(calc::MAX_INTEGER_BITS);
    // 2**(bits-1) <= |base| <= 2**bits, and so is |base| rounded to 53 bits.
    const double below = static_cast<double>(bits - 1) * static_cast<double>(exponent);
    if (below > limit) return Size::too_large;
    if (below + static_cast<double>(exponent) <= limit) return Size::fits;
    if (mpz_scan1(magnitude.get_mpz_t(), 0) == bits - 1) return Size::fits;  // exactly `below`
    Real size(128);
    mpfr_set_z(size.get(), magnitude.get_mpz_t(), MPFR_RNDN);
    mpfr_log2(size.get(), size.get(), MPFR_RNDN);
    mpfr_mul_ui(size.get(), size.get(), exponent, MPFR_RNDN);
    const double estimate = mpfr_get_d(size.get(), MPFR_RNDN);
    if (estimate > limit + 1e-6) return Size::too_large;
    if (estimate < limit - 1e-6) return Size::fits;
    return Size::unknown;
}

// ---------------------------------------------------------------------------
// Doubles, by the rules of the language (those of Python's floats, a failure
// where Python raises).

// Python's divmod: the remainder has the sign of the divisor, the quotient is
// (a - remainder) / b made whole.
std::pair<double, double> divmod(double a, double b) {
    const double mod = std::fmod(a, b);
    const bool moved = mod != 0.0 && (mod < 0.0) != (b < 0.0);
    const double remainder = mod == 0.0 ? std::copysign(0.0, b) : moved ? mod + b : mod;
    const double whole = (a - mod) / b - (moved ? 1.0 : 0.0);
    if (whole == 0.0) return {std::copysign(0.0, a / b), remainder};
    const double down = std::floor(whole);
    return {whole - down > 0.5 ? down + 1.0 : down, remainder};
}

bool is_integral(double y) {
    return std::isfinite(y) && std::nearbyint(y) == y;
}

// C's pow follows IEEE's special cases, which are Python's; Python fails where
// C would divide by zero, leave the reals, or overflow.
double power_of(double x, double y) {
    const bool finite = std::isfinite(x) && std::isfinite(y);
    if (x == 0.0 && y < 0.0 && std::isfinite(y)) throw Failure{};
    if (x < 0.0 && finite && !is_integral(y)) throw Failure{};
    const double result = nearest_power(x, y);
    if (finite && std::isinf(result)) throw Failure{};
    return result;
}

double apply(std::string_view op, double a, double b) {
    if (op == "+") return a + b;
    if (op == "-") return a - b;
    if (op == "*") return a * b;
    if (op == "**") return power_of(a, b);
    if (b == 0.0) throw Failure{};
    if (op == "/") return a / b;
    const auto [quotient, remainder] = divmod(a, b);
    return op == "//" ? quotient : remainder;
}

// ---------------------------------------------------------------------------
// The six functions of the plotter.

double angle(const Number& x, double (*f)(double)) {
    const double d = as_double(x);
    if (std::isinf(d)) throw Failure{};
    return f(d);
}

// log10 or ln of a positive Number; NaN passes. An integer beyond the double
// range is split as m * 2**k: log(m) + log(2) * k.
double logarithm(const Number& x, double (*log_of)(double)) {
    if (x.is_double()) {
        if (x.real() <= 0.0) throw Failure{};
        return log_of(x.real());
    }
    if (sgn(x.integer()) <= 0) throw Failure{};
    try {
        return log_of(nearest_double(x.integer(), 1));
    } catch (const Failure&) {
        long k = 0;
        const double m = scaled(x.integer(), k);
        return log_of(m) + log_of(2.0) * static_cast<double>(k);
    }
}

double natural_log(double d) {
    return nearest_of(mpfr_log, d);
}
double common_log(double d) {
    return nearest_of(mpfr_log10, d);
}

Number call_function(std::string_view name, const std::vector<Number>& args) {
    if (name == "sin") return angle(args[0], [](double d) { return nearest_of(mpfr_sin, d); });
    if (name == "cos") return angle(args[0], [](double d) { return nearest_of(mpfr_cos, d); });
    if (name == "tan") return angle(args[0], [](double d) { return nearest_of(mpfr_tan, d); });
    if (name == "sqrt") {
        const double d = as_double(args[0]);
        if (d < 0.0) throw Failure{};
        return std::sqrt(d);
    }
    if (name == "log") return logarithm(args[0], common_log);
    if (args.size() == 1) return logarithm(args[0], natural_log);
    return apply("/", logarithm(args[0], natural_log), logarithm(args[1], natural_log));
}

bool is_function(std::string_view name) {
    for (const std::string_view f : {"sin", "cos", "tan", "sqrt", "log", "ln"})
        if (name == f) return true;
    return false;
}

// ---------------------------------------------------------------------------
// Evaluation: operands and arguments left to right, a chain of powers from
// its last operand back to its first, as the evaluator runs them; the first
// failure ends it.

class Evaluator {
public:
    Evaluator(const std::vector<Node>& nodes, const std::vector<Token>& tokens, const Names& names)
        : nodes_(nodes), tokens_(tokens), names_(names) {}

    std::uint64_t work() const { return work_; }

    // Every name must fit its use before anything runs: a value where a value
    // is used, a function of that many arguments where one is called.
    bool names_fit() const {
        for (const Node& node : nodes_) {
            const std::string_view name = tokens_[node.token].text;
            if (node.type == Node::Type::name && !value_of(name)) return false;
            if (node.type != Node::Type::call) continue;
            const bool takes =
                !bound_as_value(name) && names_.functions && is_function(name) &&
                (node.operands.size() == 1 || (node.operands.size() == 2 && name == "ln"));
            if (!takes) return false;
        }
        return true;
    }

    Number value(std::size_t index) {
        const Node& node = nodes_[index];
        switch (node.type) {
            case Node::Type::number:
                return tokens_[node.token].value;
            case Node::Type::name:
                return *value_of(tokens_[node.token].text);
            case Node::Type::call: {
                std::vector<Number> args;
                for (const std::size_t operand : node.operands) args.push_back(value(operand));
                for (const Number& arg : args) charge_integer(arg);
                Number result = call_function(tokens_[node.token].text, args);
                charge_integer(result);
                return result;
            }
            case Node::Type::operations: {
                Number left = value(node.operands[0]);
                for (std::size_t i = 1; i < node.operands.size(); ++i)
                    left = binary(node.operators[i - 1], left, value(node.operands[i]));
                return left;
            }
            case Node::Type::chain:
                break;
        }
        Number right = with_signs(node.signs.back(), value(node.operands.back()));
        for (std::size_t i = node.operands.size() - 1; i-- > 0;) {
            right = with_signs(node.signs[i], binary("**", value(node.operands[i]), right));
        }
        return right;
    }

private:
    const Number* bound_as_value(std::string_view name) const {
        for (auto it = names_.values.rbegin(); it != names_.values.rend(); ++it)
            if (it->first == name) return &it->second;
        return nullptr;
    }
    std::optional<Number> value_of(std::string_view name) const {
        if (const Number* bound = bound_as_value(name)) return *bound;
        if (names_.functions && is_function(name)) return std::nullopt;
        if (name == "pi") return Number(std::numbers::pi);
        if (name == "e") return Number(std::numbers::e);
        return std::nullopt;
    }

    void charge(std::uint64_t units) {
        work_ = std::min(work_ + units, MAX_WORK + 1);
        if (work_ > MAX_WORK) throw GiveUp{};
    }
    // Doubles cost nothing.
    void charge_integer(const Number& n) {
        if (n.is_integer()) charge(bounds::integer(limbs(n)));
    }

    Number with_signs(std::string_view signs, Number operand) {
        for (auto sign = signs.rbegin(); sign != signs.rend(); ++sign) {
            if (*sign == '+') continue;  // "+" leaves any number as it is
            charge_integer(operand);
            if (operand.is_integer()) {
                operand = Number(mpz_class(-operand.integer()));
            } else {
                operand = Number(-operand.real());
            }
        }
        return operand;
    }

    Number binary(std::string_view op, const Number& a, const Number& b) {
        if (!a.is_integer() || !b.is_integer()) return apply(op, as_double(a), as_double(b));
        const mpz_class& x = a.integer();
        const mpz_class& y = b.integer();
        const std::size_t n = limbs(a);
        const std::size_t m = limbs(b);
        if (op == "+" || op == "-") {
            charge(bounds::sum(n, m));
            return Number(op == "+" ? mpz_class(x + y) : mpz_class(x - y));
        }
        if (op == "*") {
            charge(bounds::product(n, m));
            if (bits_of(x) + bits_of(y) > calc::MAX_INTEGER_BITS + 1) throw Failure{};
            return Number(mpz_class(x * y));
        }
        if (op == "/") {
            charge(bounds::true_quotient(n, m));
            if (sgn(y) == 0) throw Failure{};
            return Number(nearest_double(x, y));
        }
        if (op == "**") return integer_power(x, y);
        charge(bounds::floor_division(n, m));
        if (sgn(y) == 0) throw Failure{};
        // Python's floor division: the remainder takes the divisor's sign.
        mpz_class quotient;
        mpz_class remainder;
        mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
        if (sgn(remainder) != 0 && sgn(remainder) != sgn(y)) {
            quotient -= 1;
            remainder += y;
        }
        return Number(op == "//" ? quotient : remainder);
    }

    Number integer_power(const mpz_class& x, const mpz_class& y) {
        // A negative exponent makes it a power of doubles.
        if (sgn(y) < 0) return apply("**", nearest_double(x, 1), nearest_double(y, 1));
        if (sgn(y) == 0 || sgn(x) == 0 || x == 1) {
            charge(bounds::power(1));
            return Number(sgn(y) == 0 || x == 1 ? 1 : 0);
        }
        if (x == -1) {
            charge(bounds::power(1));
            return Number(mpz_odd_p(y.get_mpz_t()) ? -1 : 1);
        }
        if (y > static_cast<unsigned long>(calc::MAX_INTEGER_BITS)) {  // |x| >= 2: at least y bits
            charge(bounds::power(0));
            throw Failure{};
        }
        const unsigned long exponent = y.get_ui();
        switch (power_size(x, exponent)) {
            case Size::unknown:
                throw GiveUp{};
            case Size::too_large:
                charge(bounds::power(0));
                throw Failure{};
            case Size::fits:
                break;
        }
        mpz_class result;
        mpz_pow_ui(result.get_mpz_t(), x.get_mpz_t(), exponent);
        charge(bounds::power(mpz_size(result.get_mpz_t())));
        return Number(std::move(result));
    }

    const std::vector<Node>& nodes_;
    const std::vector<Token>& tokens_;
    const Names& names_;
    std::uint64_t work_ = 0;
};

}  // namespace

namespace bounds {

namespace {

std::uint64_t units(double cost) {
    return static_cast<std::uint64_t>(std::ceil(cost));
}

// Karatsuba's n**1.585, rounded up: an n by m product, n >= m, takes no more
// than n / m products of m limbs.
double multiplications(double n, double m) {
    return 3 * std::max(n, m) * std::pow(std::min(n, m), 0.6);
}

}  // namespace

std::uint64_t sum(std::size_t a, std::size_t b) {
    return 20 + std::max(a, b);
}
std::uint64_t product(std::size_t a, std::size_t b) {
    return units(20 + multiplications(static_cast<double>(a), static_cast<double>(b)));
}
std::uint64_t true_quotient(std::size_t a, std::size_t b) {
    return 60 + 2 * (std::uint64_t{a} + b);
}
std::uint64_t floor_division(std::size_t a, std::size_t b) {
    // Two products of the quotient by the divisor.
    const double quotient = a >= b ? static_cast<double>(a - b + 1) : 0.0;
    return units(40 + 2 * static_cast<double>(a + b) +
                 2 * multiplications(quotient, static_cast<double>(b)));
}
std::uint64_t power(std::size_t result) {
    // Squarings up to a product of the result's size.
    const double limbs = static_cast<double>(result) + 1;
    return units(110 + 2 * limbs + multiplications(limbs, limbs) / 3);
}
std::uint64_t integer(std::size_t limbs) {
    return 20 + std::uint64_t{limbs};
}

}  // namespace bounds

Verdict evaluate(std::string_view text, const Names& names) {
    // "^" is another way to write "**".
    std::string spelled;
    for (const char c : text) {
        if (c == '^') {
            spelled += "**";
        } else {
            spelled += c;
        }
    }
    std::vector<Token> tokens;
    std::vector<Node> nodes;
    std::size_t root = 0;
    try {
        tokens = Scanner(spelled).all();
        Parser parser(tokens);
        root = parser.text();
        nodes = std::move(parser.nodes());
    } catch (const Invalid&) {
        return {true, calc::EvalError{}, 0};
    }
    Evaluator evaluator(nodes, tokens, names);
    if (!evaluator.names_fit()) return {true, calc::EvalError{}, 0};
    try {
        Number value = evaluator.value(root);
        return {true, std::move(value), evaluator.work()};
    } catch (const Failure&) {
        return {true, calc::EvalError{}, evaluator.work()};
    } catch (const GiveUp&) {
        return {false, calc::EvalError{}, evaluator.work()};
    }
}

bool decides(const Verdict& verdict, const calc::Result& actual) {
    if (!verdict.finished) return false;
    return actual.ok() || !verdict.result.ok() || verdict.work <= calc::MAX_EVALUATION_WORK;
}

}  // namespace oracle
