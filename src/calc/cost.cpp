#include "calc/cost.h"

#include <algorithm>
#include <utility>

#include "calc/real_functions.h"

namespace calc::cost {

namespace {

constexpr double OPERATION_COST = 20;  // allocation and dispatch of an integer result

double limbs_of(const mpz_class& z) {
    return static_cast<double>(mpz_size(z.get_mpz_t()));
}

double linear_cost(double limbs) {
    return OPERATION_COST + 0.35 * limbs;
}

// n by m limbs: schoolbook, then Toom, then FFT; an unbalanced product as
// n / m balanced ones of the smaller size.
double product_cost(double n, double m) {
    if (m > n) std::swap(n, m);
    if (m < 1) return OPERATION_COST;
    double balanced;
    if (m <= 32) {
        balanced = 0.7 * m * m;
    } else if (m <= 256) {
        balanced = 716.8 * real::pow(m / 32, 1.55);
    } else {
        balanced = 18000 * real::pow(m / 256, 1.4);
    }
    return OPERATION_COST + balanced * (n / m);
}

// A quotient or remainder of n limbs by m limbs: under two products of the
// quotient by the divisor.
double division_cost(double n, double m) {
    if (n < m) return linear_cost(n + m);
    return 1.8 * product_cost(n - m + 1, m) + 2 * n;
}

// base ** exponent for integers, exponent >= 0, by repeated squaring: about a
// third of a product of the result's size, whose estimate is the power's own.
double power_cost(const mpz_class& base, const mpz_class& exponent) {
    if (sgn(exponent) == 0 || mpz_cmpabs_ui(base.get_mpz_t(), 1) <= 0) return OPERATION_COST;
    const double bits = power_bits(base, exponent);
    // Beyond MAX_INTEGER_BITS the power fails before it runs.
    if (!(bits <= static_cast<double>(MAX_INTEGER_BITS))) return OPERATION_COST;
    const double result_limbs = std::max(1.0, bits / GMP_NUMB_BITS);
    // GMP takes the base's factors of two out first: only its odd part is
    // squared, and 2**1000000 is a shift.
    const double twos = static_cast<double>(mpz_scan1(base.get_mpz_t(), 0));
    const double odd_limbs = std::max(1.0, (bits - twos * exponent.get_d()) / GMP_NUMB_BITS);
    return 100 + 0.3 * product_cost(odd_limbs, odd_limbs) + 2 * result_limbs;
}

std::uint64_t to_units(double cost) {
    constexpr double LIMIT = 1e18;
    return cost < LIMIT ? static_cast<std::uint64_t>(cost) : static_cast<std::uint64_t>(LIMIT);
}

bool both_integers(const Number& a, const Number& b) {
    return a.is_integer() && b.is_integer();
}

}  // namespace

std::uint64_t sum(const Number& a, const Number& b) {
    if (!both_integers(a, b)) return 0;
    return to_units(linear_cost(std::max(limbs_of(a.integer()), limbs_of(b.integer()))));
}

std::uint64_t product(const Number& a, const Number& b) {
    if (!both_integers(a, b)) return 0;
    return to_units(product_cost(limbs_of(a.integer()), limbs_of(b.integer())));
}

std::uint64_t true_quotient(const Number& a, const Number& b) {
    if (!both_integers(a, b)) return 0;
    return to_units(3 * linear_cost(limbs_of(a.integer()) + limbs_of(b.integer())));
}

std::uint64_t floor_division(const Number& a, const Number& b) {
    if (!both_integers(a, b)) return 0;
    return to_units(division_cost(limbs_of(a.integer()), limbs_of(b.integer())));
}

std::uint64_t power(const Number& a, const Number& b) {
    if (!both_integers(a, b) || sgn(b.integer()) < 0) return 0;
    return to_units(power_cost(a.integer(), b.integer()));
}

std::uint64_t integer(const Number& value) {
    return value.is_integer() ? to_units(linear_cost(limbs_of(value.integer()))) : 0;
}

}  // namespace calc::cost
