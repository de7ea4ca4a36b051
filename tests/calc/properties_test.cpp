// Two properties over large samples, each checked against an independent
// route: text reads back as the same Number, and rounding to decimal places
// agrees with rounding the exact decimal expansion.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/expression.h"
#include "calc/formatting.h"
#include "calc_test_support.h"

namespace {

using calc::Number;
using calc_test::pow10;
using calc_test::same_outcome;

// Sanitizer builds (no NDEBUG) run a tenth of the sample.
#ifdef NDEBUG
constexpr int SAMPLES = 200000;
#else
constexpr int SAMPLES = 20000;
#endif

constexpr int MAX_REPORTED = 10;

double random_bits(std::mt19937_64& random) {
    return std::bit_cast<double>(random());
}

const double EXTREMES[] = {0.0,
                           -0.0,
                           5e-324,
                           -5e-324,
                           DBL_MIN,
                           std::nextafter(DBL_MIN, 0.0),
                           DBL_MAX,
                           -DBL_MAX,
                           9007199254740992.0,
                           9007199254740994.0,
                           1e16,
                           std::nextafter(1e16, 0.0),
                           1e15,
                           0.0001,
                           std::nextafter(0.0001, 0.0),
                           9.999999999999999e-05,
                           0.1,
                           1.0 / 3.0,
                           2e16 + 8,
                           1e22,
                           1e23,
                           123456.789};

// number_to_text gives text that safe_eval reads back as the same double,
// bit for bit ("-x" reads as the negation of x, so -0.0 comes back too).
TEST(Properties, DoubleTextReadsBackAsTheSameDouble) {
    std::vector<double> sample(std::begin(EXTREMES), std::end(EXTREMES));
    std::mt19937_64 random(1074);
    for (int i = 0; i < SAMPLES; ++i) sample.push_back(random_bits(random));

    int failures = 0;
    for (double d : sample) {
        const std::optional<std::string> text = calc::number_to_text(Number(d));
        ASSERT_TRUE(text) << d;
        bool ok;
        if (std::isnan(d)) {
            ok = *text == "nan" && !calc::safe_eval(*text);
        } else if (std::isinf(d)) {
            ok = *text == (d > 0 ? "inf" : "-inf") && !calc::safe_eval(*text);
        } else {
            ok = same_outcome(calc::safe_eval(*text), Number(d));
        }
        if (!ok) {
            ADD_FAILURE() << "bits " << std::hex << std::bit_cast<std::uint64_t>(d) << std::dec
                          << " gave \"" << *text << "\"";
            if (++failures == MAX_REPORTED) break;
        }
    }
}

// The text as the rules build it, from digits found with printf and strtod
// (both exact in glibc): the shortest digit string whose correctly rounded
// value reads back, laid out in fixed notation for -4 < p <= 16.
std::string reference_text(double d) {
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
    const std::string sign = std::signbit(d) ? "-" : "";
    const double magnitude = std::fabs(d);
    if (magnitude == 0) return sign + "0.0";

    // The nearest n digits read back for every n from the shortest on, so
    // the shortest can be found by bisection.
    char scientific[64];
    const auto reads_back = [&](int n) {
        std::snprintf(scientific, sizeof scientific, "%.*e", n - 1, magnitude);
        return std::strtod(scientific, nullptr) == magnitude;
    };
    int low = 1, high = 17;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (reads_back(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    const int n = low;
    reads_back(n);
    const std::string text = scientific;
    const std::size_t e = text.find('e');
    const std::string digits = text.substr(0, 1) + (n > 1 ? text.substr(2, e - 2) : "");
    const int exponent = std::stoi(text.substr(e + 1));
    const int p = exponent + 1;

    if (-4 < p && p <= 16) {
        if (p <= 0) return sign + "0." + std::string(-p, '0') + digits;
        if (p < n) return sign + digits.substr(0, p) + "." + digits.substr(p);
        return sign + digits + std::string(p - n, '0') + ".0";
    }
    char exponent_text[16];
    std::snprintf(exponent_text, sizeof exponent_text, "e%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    std::string result = sign + digits.substr(0, 1);
    if (n > 1) result.append(".").append(digits, 1);
    return result + exponent_text;
}

// A normal power of two has a closer neighbour below than above, so the
// nearest digits of some length may fail to read back while other digits of
// that length do; the reference above does not look for those.
bool lopsided(double d) {
    const auto bits = std::bit_cast<std::uint64_t>(d);
    const std::uint64_t exponent_field = (bits >> 52) & 0x7ff;
    return (bits & ((std::uint64_t{1} << 52) - 1)) == 0 && exponent_field > 1;
}

TEST(Properties, DoubleTextIsShortestNearestAndLaidOutByMagnitude) {
    std::vector<double> sample(std::begin(EXTREMES), std::end(EXTREMES));
    std::mt19937_64 random(1e16);
    for (int i = 0; i < SAMPLES; ++i) {
        // Half raw bit patterns, half magnitudes around the fixed/exponent switch.
        sample.push_back(i % 2 ? random_bits(random)
                               : std::ldexp(static_cast<double>(random() >> 11),
                                            static_cast<int>(random() % 90) - 100));
    }
    int failures = 0;
    for (double d : sample) {
        if (lopsided(d)) continue;
        const std::optional<std::string> text = calc::number_to_text(Number(d));
        const std::string expected = reference_text(d);
        if (text != expected) {
            ADD_FAILURE() << "bits " << std::hex << std::bit_cast<std::uint64_t>(d) << std::dec
                          << " gave \"" << text.value_or("<none>") << "\", expected \"" << expected
                          << "\"";
            if (++failures == MAX_REPORTED) break;
        }
    }
}

TEST(Properties, IntegerTextReadsBackAsTheSameInteger) {
    gmp_randclass random(gmp_randinit_mt);
    random.seed(4300);
    std::vector<mpz_class> sample = {0, 1, -1, pow10(4300) - 1, 1 - pow10(4300)};
    for (int i = 0; i < SAMPLES / 100; ++i) {
        // Up to 14284 bits, all of which have at most 4300 digits.
        mpz_class value = random.get_z_bits(1 + i % 14284);
        if (i % 2) value = -value;
        sample.push_back(value);
    }
    for (const mpz_class& value : sample) {
        const std::optional<std::string> text = calc::number_to_text(Number(value));
        ASSERT_TRUE(text) << value.get_str();
        ASSERT_TRUE(same_outcome(calc::safe_eval(*text), Number(value))) << *text;
    }
}

// The reference: the double's exact value m * 2**e as a fraction, scaled by
// 10**places and rounded half to even with GMP, then read back as
// "<digits>e-<places>" by strtod, which rounds correctly.
double reference_round(double v, int places) {
    int exponent;
    const double fraction = std::frexp(v, &exponent);
    const int shift = exponent - 53;
    mpz_class numerator(std::ldexp(fraction, 53));  // an integer of 53 bits, exact
    mpz_class denominator = 1;
    if (shift >= 0) {
        numerator <<= static_cast<mp_bitcnt_t>(shift);
    } else {
        denominator <<= static_cast<mp_bitcnt_t>(-shift);
    }
    numerator *= pow10(static_cast<unsigned long>(places));

    mpz_class quotient, remainder;
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
                denominator.get_mpz_t());
    const int half = cmp(2 * remainder, denominator);
    if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t()))) ++quotient;

    if (quotient == 0) return std::copysign(0.0, v);
    const std::string text = quotient.get_str() + "e-" + std::to_string(places);
    return std::strtod(text.c_str(), nullptr);
}

// Mostly values where ten places matter: exact ties (k/2048), binary
// fractions, decimals with an eleventh digit, plus raw bit patterns.
double rounding_sample(std::mt19937_64& random, int i) {
    const auto signed_below = [&](std::uint64_t bound) {
        const auto magnitude = static_cast<double>(random() % bound);
        return random() % 2 ? -magnitude : magnitude;
    };
    switch (i % 6) {
        case 0:
            return signed_below(std::uint64_t{1} << 31) / 2048;
        case 1:
            return signed_below(std::uint64_t{1} << 40) / 1048576;
        case 2:
            return signed_below(100000000000000000) / 1e11;
        case 3:
            return std::ldexp(1.0 + static_cast<double>(random() >> 12) / 0x1p52,
                              static_cast<int>(random() % 60) - 40) *
                   (random() % 2 ? -1.0 : 1.0);
        case 4:
            return signed_below(1000000) / 1e10 + signed_below(1000) / 1e13;
        default:
            return random_bits(random);
    }
}

TEST(Properties, RoundPlacesAgreesWithTheExactDecimalExpansion) {
    std::mt19937_64 random(2048);
    int failures = 0;
    for (int i = 0; i < SAMPLES; ++i) {
        const double v = rounding_sample(random, i);
        // Every tenth sample uses some other number of places.
        const int places = i % 10 == 9 ? static_cast<int>(random() % 21) : 10;
        const Number rounded = calc::round_places(Number(v), places);
        const Number expected = std::isfinite(v) ? Number(reference_round(v, places)) : Number(v);
        if (!same_outcome(rounded, expected)) {
            ADD_FAILURE() << "round_places(" << std::hexfloat << v << std::defaultfloat << " = "
                          << v << ", " << places << ") gave " << ::testing::PrintToString(rounded)
                          << ", expected " << ::testing::PrintToString(expected);
            if (++failures == MAX_REPORTED) break;
        }
    }
}

}  // namespace
