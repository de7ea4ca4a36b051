#include "calc/number.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "calc/real_functions.h"

namespace calc {

bool operator==(const Number& a, const Number& b) {
    if (a.is_integer() != b.is_integer()) return false;
    if (a.is_integer()) return a.integer() == b.integer();
    return std::bit_cast<std::uint64_t>(a.real()) == std::bit_cast<std::uint64_t>(b.real());
}

std::size_t bit_length(const mpz_class& integer) {
    return sgn(integer) == 0 ? 0 : mpz_sizeinbase(integer.get_mpz_t(), 2);
}

std::uint64_t low_64_bits(const mpz_class& integer) {
    return mpz_getlimbn(integer.get_mpz_t(), 0);  // 0 for zero
}

mpz_class from_uint64(std::uint64_t value) {
    mpz_class integer;
    if (value != 0) {
        mpz_limbs_write(integer.get_mpz_t(), 1)[0] = value;
        mpz_limbs_finish(integer.get_mpz_t(), 1);
    }
    return integer;
}

std::uint64_t shift_right_rounded(const mpz_class& magnitude, std::size_t drop, bool inexact) {
    if (drop == 0) return low_64_bits(magnitude);
    const mpz_srcptr m = magnitude.get_mpz_t();
    mpz_class kept;
    mpz_tdiv_q_2exp(kept.get_mpz_t(), m, drop);
    std::uint64_t result = low_64_bits(kept);
    // The dropped bits: exactly half, and anything below the half (sticky).
    const bool half = mpz_tstbit(m, drop - 1) != 0;
    const bool below_half = inexact || mpz_scan1(m, 0) < drop - 1;  // scan1 of 0 is the maximum
    if (half && (below_half || (result & 1))) ++result;
    return result;
}

namespace {

// |integer| rounded to 53 significant bits, ties to even: returns the
// mantissa (at most 2**53) and the power of two it is to be scaled by.
// GMP's mpz_get_d truncates, which is why this exists.
struct Rounded {
    std::uint64_t mantissa;
    std::int64_t shift;
};

Rounded round_to_53_bits(const mpz_class& integer) {
    const std::size_t bits = bit_length(integer);
    const std::size_t drop = bits > 53 ? bits - 53 : 0;
    return {shift_right_rounded(abs(integer), drop), static_cast<std::int64_t>(drop)};
}

}  // namespace

std::optional<double> integer_to_double(const mpz_class& integer) {
    // Exact below 2**53, the usual case: no rounding to do.
    const mpz_srcptr z = integer.get_mpz_t();
    if (mpz_size(z) <= 1) {
        const mp_limb_t magnitude = mpz_getlimbn(z, 0);
        if (magnitude < (mp_limb_t{1} << 53)) {
            const auto d = static_cast<double>(magnitude);
            return mpz_sgn(z) < 0 ? -d : d;
        }
    }
    if (bit_length(integer) > 1024) return std::nullopt;
    const Rounded r = round_to_53_bits(integer);
    const double magnitude = std::ldexp(static_cast<double>(r.mantissa), static_cast<int>(r.shift));
    if (std::isinf(magnitude)) return std::nullopt;
    return sgn(integer) < 0 ? -magnitude : magnitude;
}

ScaledDouble split_integer(const mpz_class& positive) {
    const auto bits = static_cast<std::int64_t>(bit_length(positive));
    const Rounded r = round_to_53_bits(positive);
    // mantissa * 2**shift / 2**bits, where mantissa * 2**shift has `bits` bits
    // (or bits+1 when rounding carried into 2**53).
    double m = std::ldexp(static_cast<double>(r.mantissa), static_cast<int>(r.shift - bits));
    std::int64_t k = bits;
    if (m == 1.0) {
        m = 0.5;
        ++k;
    }
    return {m, k};
}

double power_bits(const mpz_class& base, const mpz_class& exponent) {
    const ScaledDouble split = split_integer(abs(base));
    const double log2_base = static_cast<double>(split.exponent) + real::log2(split.mantissa);
    return log2_base * exponent.get_d();
}

}  // namespace calc
