#include "calc/functions.h"

#include <cmath>

#include "calc/arithmetic.h"
#include "calc/real_functions.h"

namespace calc {

namespace {

// The functions on a double argument: the one definition of each, which the
// Number versions below apply to a double and to a converted integer. False
// for a failure; see Function::on_double.
bool sine_of(double a, double& result) {
    if (std::isinf(a)) return false;
    result = real::sin(a);
    return true;
}
bool cosine_of(double a, double& result) {
    if (std::isinf(a)) return false;
    result = real::cos(a);
    return true;
}
bool tangent_of(double a, double& result) {
    if (std::isinf(a)) return false;
    result = real::tan(a);
    return true;
}
bool square_root_of(double d, double& result) {
    if (d < 0.0) return false;
    result = std::sqrt(d);
    return true;
}
// Zeros, negatives and -infinity have no logarithm; NaN passes. The Number
// logarithms below apply these to integers of any size.
bool natural_log_of(double d, double& result) {
    if (d <= 0.0) return false;
    result = real::log(d);
    return true;
}
bool log10_of_double(double d, double& result) {
    if (d <= 0.0) return false;
    result = real::log10(d);
    return true;
}

using DoubleFunction = bool (*)(double, double&);

Result apply_to(double x, DoubleFunction f) {
    double result = 0.0;
    if (!f(x, result)) return EvalError{};
    return result;
}

// A function of a double applied to a Number: an integer is converted first,
// and fails when it does not convert.
Result of_double(const Number& x, DoubleFunction f) {
    if (x.is_double()) return apply_to(x.real(), f);
    const std::optional<double> d = integer_to_double(x.integer());
    if (!d) return EvalError{};
    return apply_to(*d, f);
}

// A logarithm (natural_log_of or log10_of_double) of a Number. An integer
// beyond the double range is split into m * 2**k first: log(m) + log(2) * k.
Result logarithm(const Number& x, DoubleFunction log_of) {
    if (x.is_double()) return apply_to(x.real(), log_of);
    if (const std::optional<double> d = integer_to_double(x.integer())) return apply_to(*d, log_of);
    if (sgn(x.integer()) < 0) return EvalError{};
    const ScaledDouble split = split_integer(x.integer());
    double log_m = 0.0;
    double log_2 = 0.0;
    if (!log_of(split.mantissa, log_m) || !log_of(2.0, log_2)) return EvalError{};
    return log_m + log_2 * static_cast<double>(split.exponent);
}

}  // namespace

Result sine(const Number& x) {
    return of_double(x, sine_of);
}
Result cosine(const Number& x) {
    return of_double(x, cosine_of);
}
Result tangent(const Number& x) {
    return of_double(x, tangent_of);
}

Result square_root(const Number& x) {
    return of_double(x, square_root_of);
}

Result log10_of(const Number& x) {
    return logarithm(x, log10_of_double);
}

Result natural_log(const Number& x) {
    return logarithm(x, natural_log_of);
}

Result log_to_base(const Number& x, const Number& base) {
    const Result numerator = natural_log(x);
    const Result denominator = natural_log(base);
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
    mpz_fac_ui(result.get_mpz_t(), n.get_ui());  // at most MAX_FACTORIAL
    return result;
}

namespace {

NameTable make_function_bindings() {
    const auto unary = [](Result (*function)(const Number&), DoubleFunction on_double) {
        return Function{1, 1,
                        [function](std::span<const Number> args) { return function(args[0]); },
                        on_double};
    };
    const Function ln{1, 2,
                      [](std::span<const Number> args) {
                          return args.size() == 1 ? natural_log(args[0])
                                                  : log_to_base(args[0], args[1]);
                      },
                      natural_log_of};
    return NameTable{{"sin", unary(sine, sine_of)},
                     {"cos", unary(cosine, cosine_of)},
                     {"tan", unary(tangent, tangent_of)},
                     {"sqrt", unary(square_root, square_root_of)},
                     {"log", unary(log10_of, log10_of_double)},
                     {"ln", ln}};
}

}  // namespace

const NameTable& function_bindings() {
    static const NameTable table = make_function_bindings();
    return table;
}

}  // namespace calc
