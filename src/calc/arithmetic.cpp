#include "calc/arithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/real_functions.h"

namespace calc {

namespace {

bool is_zero(const Number& n) {
    return n.is_integer() ? sgn(n.integer()) == 0 : n.real() == 0.0;
}

// Every finite double from 2**52 on is whole; below, the conversion to an
// integer truncates exactly.
bool is_whole(double y) {
    if (!(std::fabs(y) < 0x1p52)) return std::isfinite(y);
    return static_cast<double>(static_cast<std::int64_t>(y)) == y;
}

// Halving a whole double is exact, and leaves a whole number exactly when it was even.
bool is_odd_whole(double y) {
    return is_whole(y) && !is_whole(y * 0.5);
}

// Remainder and floor quotient of two doubles, b not zero: the C fmod, then
// moved so the remainder takes the sign of b.
struct DoubleDivision {
    double quotient;
    double remainder;
};

DoubleDivision divide_doubles(double a, double b) {
    double r = std::fmod(a, b);
    double q = (a - r) / b;
    if (r != 0.0) {
        if ((b < 0) != (r < 0)) {
            r += b;
            q -= 1.0;
        }
    } else {
        r = std::copysign(0.0, b);
    }
    double f;
    if (q != 0.0) {
        f = std::floor(q);
        if (q - f > 0.5) f += 1.0;
    } else {
        f = std::copysign(0.0, a / b);
    }
    return {f, r};
}

// Integer ** non-negative integer, exact, unless its estimated size is too large.
Result power_integers(const mpz_class& a, const mpz_class& b) {
    if (sgn(b) == 0) return Number(1);
    if (sgn(a) == 0) return Number(0);
    if (a == 1) return Number(1);
    if (a == -1) return Number(mpz_odd_p(b.get_mpz_t()) ? -1 : 1);
    if (bit_length(b) > 32 || power_bits(a, b) > static_cast<double>(MAX_INTEGER_BITS)) {
        return EvalError{};
    }
    mpz_class result;
    mpz_pow_ui(result.get_mpz_t(), a.get_mpz_t(), b.get_ui());
    return result;
}

// The exact quotient of two integers rounded once to the nearest double, ties
// to even, subnormals included. Fails beyond the double range.
Result divide_integers(const mpz_class& a, const mpz_class& b) {
    const bool negative = (sgn(a) < 0) != (sgn(b) < 0);
    const double zero = negative ? -0.0 : 0.0;
    if (sgn(a) == 0) return sgn(b) < 0 ? -0.0 : 0.0;
    const long na = static_cast<long>(bit_length(a));
    const long nb = static_cast<long>(bit_length(b));
    // |a/b| lies in (2**(na-nb-1), 2**(na-nb+1)).
    if (na - nb + 1 < -1075) return zero;
    if (na - nb - 1 > 1024) return EvalError{};

    // Scale so the integer quotient has at least 55 bits: 53 kept, a rounding
    // bit, and more below it; the remainder tells whether anything is left.
    const long k = 55 - (na - nb);
    mpz_class numerator = abs(a), denominator = abs(b);
    if (k > 0) numerator <<= static_cast<mp_bitcnt_t>(k);
    if (k < 0) denominator <<= static_cast<mp_bitcnt_t>(-k);
    mpz_class q, r;
    mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());

    // value = q * 2**-k; its leading bit has weight 2**e.
    const long nq = static_cast<long>(bit_length(q));
    const long e = nq - 1 - k;
    const long precision = e >= -1022 ? 53 : 53 - (-1022 - e);
    const long drop = nq - precision;  // at least 2
    const std::uint64_t kept =
        shift_right_rounded(q, static_cast<std::size_t>(drop), /*inexact=*/sgn(r) != 0);
    const double magnitude = std::ldexp(static_cast<double>(kept), static_cast<int>(drop - k));
    if (std::isinf(magnitude)) return EvalError{};
    if (magnitude == 0.0) return zero;
    return negative ? -magnitude : magnitude;
}

// Applies a double rule after converting both operands; an integer that does
// not convert fails the operation.
template <typename Rule>
Result with_doubles(const Number& a, const Number& b, Rule rule) {
    double result = 0.0;
    // Two doubles, a plot's usual case, without optionals in between.
    if (a.is_double() && b.is_double()) {
        if (!rule(a.real(), b.real(), result)) return EvalError{};
        return result;
    }
    const std::optional<double> x = to_double(a);
    const std::optional<double> y = to_double(b);
    if (!x || !y || !rule(*x, *y, result)) return EvalError{};
    return result;
}

// x ** y for a finite base x > 0 (the last two rules).
bool positive_power(double x, double y, double& result) {
    result = real::pow(x, y);  // C's, 1 ** y included
    return !std::isinf(result);
}

bool both_integers(const Number& a, const Number& b) {
    return a.is_integer() && b.is_integer();
}

}  // namespace

// x ** y for doubles; the first rule that applies decides.
bool power_doubles(double x, double y, double& result) {
    const auto gives = [&result](double value) {
        result = value;
        return true;
    };
    if (y == 0.0) return gives(1.0);
    if (std::isnan(x)) return gives(x);
    if (std::isnan(y)) return gives(x == 1.0 ? 1.0 : y);
    if (std::isinf(y)) {
        if (x == 1.0 || x == -1.0) return gives(1.0);
        return gives(((y > 0) == (std::fabs(x) > 1.0)) ? std::numeric_limits<double>::infinity()
                                                       : 0.0);
    }
    if (x > 0.0 && !std::isinf(x)) return positive_power(x, y, result);

    // The rules that depend on the exponent's parity.
    const bool odd = is_odd_whole(y);
    if (std::isinf(x)) {
        if (y > 0) return gives(odd ? x : std::numeric_limits<double>::infinity());
        return gives(odd ? std::copysign(0.0, x) : 0.0);
    }
    if (x == 0.0) {
        if (y < 0) return false;
        return gives(odd ? x : 0.0);
    }
    // A negative base: no real value unless the exponent is whole; reported as a
    // failure rather than carried on as a complex number.
    if (!is_whole(y) || !positive_power(-x, y, result)) return false;
    if (odd) result = -result;
    return true;
}

bool true_divide_doubles(double a, double b, double& result) {
    if (b == 0.0) return false;
    result = a / b;
    return true;
}

bool floor_divide_doubles(double a, double b, double& result) {
    if (b == 0.0) return false;
    result = divide_doubles(a, b).quotient;
    return true;
}

bool modulo_doubles(double a, double b, double& result) {
    if (b == 0.0) return false;
    result = divide_doubles(a, b).remainder;
    return true;
}

Result add(const Number& a, const Number& b) {
    if (both_integers(a, b)) return mpz_class{a.integer() + b.integer()};
    return with_doubles(a, b, add_doubles);
}

Result subtract(const Number& a, const Number& b) {
    if (both_integers(a, b)) return mpz_class{a.integer() - b.integer()};
    return with_doubles(a, b, subtract_doubles);
}

Result multiply(const Number& a, const Number& b) {
    if (both_integers(a, b)) {
        if (bit_length(a.integer()) + bit_length(b.integer()) > MAX_INTEGER_BITS + 1) {
            return EvalError{};
        }
        return mpz_class{a.integer() * b.integer()};
    }
    return with_doubles(a, b, multiply_doubles);
}

Result true_divide(const Number& a, const Number& b) {
    if (is_zero(b)) return EvalError{};
    if (both_integers(a, b)) return divide_integers(a.integer(), b.integer());
    return with_doubles(a, b, true_divide_doubles);
}

Result floor_divide(const Number& a, const Number& b) {
    if (is_zero(b)) return EvalError{};
    if (both_integers(a, b)) {
        mpz_class q;
        mpz_fdiv_q(q.get_mpz_t(), a.integer().get_mpz_t(), b.integer().get_mpz_t());
        return q;
    }
    return with_doubles(a, b, floor_divide_doubles);
}

Result modulo(const Number& a, const Number& b) {
    if (is_zero(b)) return EvalError{};
    if (both_integers(a, b)) {
        mpz_class r;
        mpz_fdiv_r(r.get_mpz_t(), a.integer().get_mpz_t(), b.integer().get_mpz_t());
        return r;
    }
    return with_doubles(a, b, modulo_doubles);
}

Result power(const Number& a, const Number& b) {
    if (both_integers(a, b) && sgn(b.integer()) >= 0) {
        return power_integers(a.integer(), b.integer());
    }
    return with_doubles(a, b, power_doubles);
}

Number negate(const Number& a) {
    if (a.is_integer()) return mpz_class{-a.integer()};
    double result = 0.0;
    negate_double(a.real(), result);
    return result;
}

}  // namespace calc
