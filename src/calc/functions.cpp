#include "calc/functions.h"

#include <cmath>
#include <numbers>

#include "calc/arithmetic.h"

namespace calc {

namespace {

double trigonometric_argument(const Number& x) {
    const double angle = to_double(x);
    if (std::isinf(angle)) throw EvalError{};
    return angle;
}

// Logarithm with `ln` (std::log or std::log10) of a positive Number. Integers
// beyond the double range are split into m * 2**k first: log(m) + log(2) * k.
template <typename Log>
double logarithm(const Number& x, Log ln) {
    if (x.is_integer()) {
        const mpz_class& n = x.integer();
        if (sgn(n) <= 0) throw EvalError{};
        if (const auto converted = try_integer_to_double(n)) return ln(*converted);
        const ScaledDouble split = split_integer(n);
        return ln(split.mantissa) + ln(2.0) * static_cast<double>(split.exponent);
    }
    const double d = x.real();
    if (d <= 0.0) throw EvalError{};  // zeros, negatives and -infinity; NaN passes
    return ln(d);
}

double ln_of(double d) {
    return std::log(d);
}
double log10_of_double(double d) {
    return std::log10(d);
}

}  // namespace

Number sine(const Number& x) {
    return std::sin(trigonometric_argument(x));
}
Number cosine(const Number& x) {
    return std::cos(trigonometric_argument(x));
}
Number tangent(const Number& x) {
    return std::tan(trigonometric_argument(x));
}

Number square_root(const Number& x) {
    const double d = to_double(x);
    if (d < 0.0) throw EvalError{};
    return std::sqrt(d);
}

Number log10_of(const Number& x) {
    return logarithm(x, log10_of_double);
}

Number natural_log(const Number& x) {
    return logarithm(x, ln_of);
}

Number natural_log(const Number& x, const Number& base) {
    const double numerator = logarithm(x, ln_of);
    const double denominator = logarithm(base, ln_of);
    return true_divide(numerator, denominator);
}

Number factorial(const Number& x) {
    mpz_class n;
    if (x.is_integer()) {
        n = x.integer();
    } else {
        const double d = x.real();
        if (!std::isfinite(d)) throw EvalError{};
        n = std::trunc(d);
    }
    if (sgn(n) < 0 || n > MAX_FACTORIAL) throw EvalError{};
    mpz_class result;
    mpz_fac_ui(result.get_mpz_t(), n.get_ui());
    return result;
}

}  // namespace calc
