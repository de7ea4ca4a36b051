#include "calc/functions.h"

#include <cmath>

#include "calc/arithmetic.h"

namespace calc {

namespace {

template <typename Function>
Result trigonometric(const Number& x, Function f) {
    if (x.is_double()) return std::isinf(x.real()) ? Result(EvalError{}) : Result(f(x.real()));
    const std::optional<double> angle = to_double(x);
    if (!angle || std::isinf(*angle)) return EvalError{};
    return f(*angle);
}

// Logarithm with `ln` (std::log or std::log10) of a positive Number. Integers
// beyond the double range are split into m * 2**k first: log(m) + log(2) * k.
template <typename Log>
std::optional<double> logarithm(const Number& x, Log ln) {
    if (x.is_integer()) {
        const mpz_class& n = x.integer();
        if (sgn(n) <= 0) return std::nullopt;
        if (const auto converted = integer_to_double(n)) return ln(*converted);
        const ScaledDouble split = split_integer(n);
        return ln(split.mantissa) + ln(2.0) * static_cast<double>(split.exponent);
    }
    const double d = x.real();
    if (d <= 0.0) return std::nullopt;  // zeros, negatives and -infinity; NaN passes
    return ln(d);
}

double ln_of(double d) {
    return std::log(d);
}
double log10_of_double(double d) {
    return std::log10(d);
}

Result from_optional(std::optional<double> d) {
    if (!d) return EvalError{};
    return *d;
}

}  // namespace

Result sine(const Number& x) {
    return trigonometric(x, [](double a) { return std::sin(a); });
}
Result cosine(const Number& x) {
    return trigonometric(x, [](double a) { return std::cos(a); });
}
Result tangent(const Number& x) {
    return trigonometric(x, [](double a) { return std::tan(a); });
}

Result square_root(const Number& x) {
    const std::optional<double> d = to_double(x);
    if (!d || *d < 0.0) return EvalError{};
    return std::sqrt(*d);
}

Result log10_of(const Number& x) {
    return from_optional(logarithm(x, log10_of_double));
}

Result natural_log(const Number& x) {
    return from_optional(logarithm(x, ln_of));
}

Result log_to_base(const Number& x, const Number& base) {
    const std::optional<double> numerator = logarithm(x, ln_of);
    const std::optional<double> denominator = logarithm(base, ln_of);
    if (!numerator || !denominator) return EvalError{};
    return true_divide(*numerator, *denominator);
}

Result factorial(const Number& x) {
    mpz_class n;
    if (x.is_integer()) {
        n = x.integer();
    } else {
        const double d = x.real();
        if (!std::isfinite(d)) return EvalError{};
        n = std::trunc(d);
    }
    // Checked before computing: a larger factorial has more digits than a text may show.
    if (sgn(n) < 0 || n > MAX_FACTORIAL) return EvalError{};
    mpz_class result;
    mpz_fac_ui(result.get_mpz_t(), n.get_ui());
    return result;
}

NameTable function_bindings() {
    const auto unary = [](Result (*function)(const Number&)) {
        return Function{1, 1,
                        [function](std::span<const Number> args) { return function(args[0]); }};
    };
    const Function ln{1, 2, [](std::span<const Number> args) {
                          return args.size() == 1 ? natural_log(args[0])
                                                  : log_to_base(args[0], args[1]);
                      }};
    return NameTable{{"sin", unary(sine)},     {"cos", unary(cosine)},
                     {"tan", unary(tangent)},  {"sqrt", unary(square_root)},
                     {"log", unary(log10_of)}, {"ln", ln}};
}

}  // namespace calc
