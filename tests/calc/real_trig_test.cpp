// sin, cos and tan: the fast path against MPFR's correctly rounded doubles.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "calc/real_fast.h"
#include "calc/real_functions.h"
#include "calc/real_mpfr.h"
#include "calc/real_trig_tables.h"
#include "mpfr_test_support.h"

namespace {

namespace fast = calc::real::fast;
namespace slow = calc::real::mpfr;

struct Function {
    const char* name;
    std::optional<double> (*fast)(double);
    double (*slow)(double);
};

const Function FUNCTIONS[] = {
    {"sin", fast::sin, slow::sin},
    {"cos", fast::cos, slow::cos},
    {"tan", fast::tan, slow::tan},
};

std::string hex(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", x);
    return text;
}

bool same(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// Counts the arguments each function's fast path decided; fails on any that differs from MPFR.
struct Tally {
    long decided[3] = {};
    long total = 0;
    void check(double x) {
        ++total;
        for (int f = 0; f < 3; ++f) {
            const auto r = FUNCTIONS[f].fast(x);
            if (!r) continue;
            ++decided[f];
            const double expected = FUNCTIONS[f].slow(x);
            ASSERT_TRUE(same(*r, expected)) << FUNCTIONS[f].name << "(" << hex(x)
                                            << ") = " << hex(*r) << ", MPFR " << hex(expected);
        }
    }
    void expect_decided(double fraction) const {
        for (int f = 0; f < 3; ++f) EXPECT_GE(decided[f], fraction * total) << FUNCTIONS[f].name;
    }
};

// MPFR numbers at 400 bits, for the tables.
using Big = calc_test::Big<400>;

// hi + lo is v within 2**-106 |v|, hi the double nearest v.
void expect_double_double(const Big& v, double hi, double lo, const std::string& what) {
    EXPECT_TRUE(same(hi, mpfr_get_d(v.v, MPFR_RNDN))) << what;
    Big error;
    mpfr_sub_d(error.v, v.v, hi, MPFR_RNDN);
    mpfr_sub_d(error.v, error.v, lo, MPFR_RNDN);
    mpfr_abs(error.v, error.v, MPFR_RNDN);
    Big bound;
    mpfr_abs(bound.v, v.v, MPFR_RNDN);
    mpfr_mul_2si(bound.v, bound.v, -106, MPFR_RNDN);
    EXPECT_LE(mpfr_cmp(error.v, bound.v), 0) << what;
}

TEST(RealTrig, ConstantsAreMpfrs) {
    namespace trig = calc::real::trig;
    Big half_pi, rest, two_over_pi;
    mpfr_const_pi(half_pi.v, MPFR_RNDN);
    mpfr_div_2ui(half_pi.v, half_pi.v, 1, MPFR_RNDN);
    expect_double_double(half_pi, trig::PI_2.hi, trig::PI_2.lo, "pi/2");
    // The parts: the first three multiples of 2**-32, 2**-65 and 2**-98 with 33 bits at
    // most, the sum within 2**-157.
    EXPECT_EQ(trig::P1, std::ldexp(std::nearbyint(std::ldexp(trig::P1, 32)), -32));
    EXPECT_EQ(trig::P2, std::ldexp(std::nearbyint(std::ldexp(trig::P2, 65)), -65));
    EXPECT_EQ(trig::P3, std::ldexp(std::nearbyint(std::ldexp(trig::P3, 98)), -98));
    EXPECT_LT(std::fabs(trig::P2), 0x1p-33);
    EXPECT_LT(std::fabs(trig::P3), 0x1p-66);
    mpfr_set(rest.v, half_pi.v, MPFR_RNDN);
    for (const double part : {trig::P1, trig::P2, trig::P3, trig::P4})
        mpfr_sub_d(rest.v, rest.v, part, MPFR_RNDN);
    mpfr_abs(rest.v, rest.v, MPFR_RNDN);
    EXPECT_LT(mpfr_get_d(rest.v, MPFR_RNDN), 0x1p-157);

    mpfr_ui_div(two_over_pi.v, 1, half_pi.v, MPFR_RNDN);
    EXPECT_TRUE(same(trig::TWO_OVER_PI, mpfr_get_d(two_over_pi.v, MPFR_RNDN)));
    // The bits of 2/pi, a word at a time after the leading word of zeros.
    EXPECT_EQ(trig::TWO_OVER_PI_BITS[0], 0u);
    mpfr_set_prec(two_over_pi.v, 2000);
    mpfr_const_pi(two_over_pi.v, MPFR_RNDN);
    mpfr_ui_div(two_over_pi.v, 2, two_over_pi.v, MPFR_RNDN);
    Big word;
    mpfr_set_prec(word.v, 2000);
    for (size_t i = 1; i < std::size(trig::TWO_OVER_PI_BITS); ++i) {
        mpfr_mul_2ui(two_over_pi.v, two_over_pi.v, 64, MPFR_RNDN);
        mpfr_floor(word.v, two_over_pi.v);
        mpfr_sub(two_over_pi.v, two_over_pi.v, word.v, MPFR_RNDN);
        const uint64_t bits = trig::TWO_OVER_PI_BITS[i];
        const double high = static_cast<double>(bits >> 32);
        const double low = static_cast<double>(bits & 0xffffffffu);
        mpfr_sub_d(word.v, word.v, std::ldexp(high, 32), MPFR_RNDN);
        mpfr_sub_d(word.v, word.v, low, MPFR_RNDN);
        EXPECT_TRUE(mpfr_zero_p(word.v)) << "word " << i;
    }
}

// v in three parts: v1 the nearest of 26 bits, v2 and v3 the nearest doubles to what is left.
void expect_three_parts(const Big& v, double v1, double v2, double v3, const std::string& what) {
    Big part, rest;
    mpfr_set_prec(part.v, 26);
    mpfr_set(part.v, v.v, MPFR_RNDN);
    EXPECT_TRUE(same(v1, mpfr_get_d(part.v, MPFR_RNDN))) << what;
    mpfr_sub_d(rest.v, v.v, v1, MPFR_RNDN);
    EXPECT_TRUE(same(v2, mpfr_get_d(rest.v, MPFR_RNDN))) << what;
    mpfr_sub_d(rest.v, rest.v, v2, MPFR_RNDN);
    EXPECT_TRUE(same(v3, mpfr_get_d(rest.v, MPFR_RNDN))) << what;
}

TEST(RealTrig, TableIsMpfrs) {
    namespace trig = calc::real::trig;
    // Up to 403/512 > pi/4 + the slack of the reduction.
    ASSERT_EQ(std::size(trig::TABLE), 404u);
    Big t, s, c;
    for (size_t i = 0; i < std::size(trig::TABLE); ++i) {
        mpfr_set_ui(t.v, static_cast<unsigned long>(i), MPFR_RNDN);
        mpfr_div_2ui(t.v, t.v, 9, MPFR_RNDN);
        mpfr_sin_cos(s.v, c.v, t.v, MPFR_RNDN);
        const auto& e = trig::TABLE[i];
        expect_three_parts(s, e.sin1, e.sin2, e.sin3, "sin " + std::to_string(i));
        expect_three_parts(c, e.cos1, e.cos2, e.cos3, "cos " + std::to_string(i));
    }
}

// Random arguments: the fast path agrees with MPFR wherever it decides, and decides nearly
// always in the ranges it covers (|x| from 2**-200 up; below 2**-1000 it leaves the
// subnormal rounding to MPFR).
TEST(RealTrig, RandomArgumentsAgreeWithMpfr) {
    std::mt19937_64 rng(20240611);
    const int count = 25000;
    struct Range {
        double low, high;
    };
    for (const Range range : {Range{-4, 4}, Range{-1e6, 1e6}, Range{-1e22, 1e22}}) {
        Tally tally;
        std::uniform_real_distribution<double> uniform(range.low, range.high);
        for (int i = 0; i < count; ++i) tally.check(uniform(rng));
        tally.expect_decided(0.999);
    }
    // m * 2**k over the exponents where results are normal.
    Tally scaled;
    for (int i = 0; i < count; ++i) {
        const double m = static_cast<double>((rng() >> 11) | (uint64_t{1} << 52));
        const int k = static_cast<int>(rng() % 2020) - 1000 - 52;
        const double x = std::ldexp(m, k);
        scaled.check((rng() & 1) != 0 ? -x : x);
    }
    scaled.expect_decided(0.999);
    // Any finite bit pattern, tiny and subnormal ones included.
    Tally any;
    for (int i = 0; i < count; ++i) {
        const double x = std::bit_cast<double>(rng());
        if (std::isfinite(x)) any.check(x);
    }
    any.expect_decided(0.98);
}

// The doubles nearest k pi/2 and their neighbours: the hardest for the reduction. Every k up
// to 2**13 (Cody-Waite's range), then a sample up to 2**24 (into Payne-Hanek's).
TEST(RealTrig, NearMultiplesOfHalfPiAgreeWithMpfr) {
    Big pi, multiple;
    mpfr_const_pi(pi.v, MPFR_RNDN);
    std::mt19937_64 rng(7);
    Tally tally;
    for (int i = 1; i <= 12000; ++i) {
        const long k = i <= 8192 ? i : static_cast<long>(rng() % (1u << 24)) + 1;
        mpfr_mul_si(multiple.v, pi.v, k, MPFR_RNDN);
        mpfr_div_2ui(multiple.v, multiple.v, 1, MPFR_RNDN);
        const double x = mpfr_get_d(multiple.v, MPFR_RNDN);
        tally.check(x);
        tally.check(std::nextafter(x, 0.0));
        tally.check(std::nextafter(x, INFINITY));
    }
    tally.expect_decided(0.999);
}

// Doubles known to lie very near a multiple of pi/2 (the nearest of all, within 2**-61), and
// the range's ends.
TEST(RealTrig, HardReductionsAgreeWithMpfr) {
    const double worst = std::ldexp(6381956970095103.0, 797);
    Tally tally;
    for (const double x : {worst, std::nextafter(worst, 0.0), std::nextafter(worst, INFINITY),
                           0x1p20, std::nextafter(0x1p20, 0.0), 0x1p-200,
                           std::nextafter(0x1p-200, 0.0), std::numeric_limits<double>::max(),
                           0x1.921fb54442d18p+0, 0x1.921fb54442d18p+1, 0x1.921fb54442d18p-1}) {
        tally.check(x);
        tally.check(-x);
    }
    for (int f = 0; f < 3; ++f) EXPECT_EQ(tally.decided[f], tally.total) << FUNCTIONS[f].name;
}

TEST(RealTrig, KnownValues) {
    struct Case {
        double x, sin, cos, tan;
    };
    const Case cases[] = {
        {0x1p1000, -0.15920170308624243, 0.98724607759891347, -0.16125837995065806},
        {1e22, -0.85220084976718879, 0.52321478539513899, -1.6287782256068988},
        {1.0, 0.8414709848078965, 0.54030230586813977, 1.5574077246549023},
        {0.5, 0.47942553860420301, 0.87758256189037276, 0.54630248984379048},
        {355.0, -3.0144353359488451e-05, -0.99999999954565899, 3.0144353373184265e-05},
        {1e6, -0.34999350217129294, 0.93675212753314474, -0.37362445398759903},
        // The double nearest pi/2, and the nearest to a multiple of pi/2 of all doubles.
        {1.5707963267948966, 1.0, 6.123233995736766e-17, 16331239353195370.0},
        {0x1.6ac5b262ca1ffp+849, 1.0, -4.6871659242546277e-19, -2.1334853857537039e+18},
        {1.7976931348623157e308, 0.004961954789184062, -0.99998768942655991,
         -0.0049620158744448951},
    };
    for (const Case& c : cases) {
        for (const double sign : {1.0, -1.0}) {
            const double x = sign * c.x;
            EXPECT_EQ(calc::real::sin(x), sign * c.sin) << hex(x);
            EXPECT_EQ(calc::real::cos(x), c.cos) << hex(x);
            EXPECT_EQ(calc::real::tan(x), sign * c.tan) << hex(x);
        }
    }
}

// Zeros keep their sign, tiny and subnormal arguments give themselves (sin, tan) or 1 (cos),
// infinities and NaN give NaN.
TEST(RealTrig, SpecialCases) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double x : {0.0, -0.0, 0x1p-1074, -0x1p-1074, 0x1p-1022, -0x1.8p-1000, 0x1p-30}) {
        EXPECT_TRUE(same(calc::real::sin(x), x)) << hex(x);
        EXPECT_TRUE(same(calc::real::tan(x), x)) << hex(x);
        EXPECT_EQ(calc::real::cos(x), 1.0) << hex(x);
    }
    // Just above where sin rounds to x: sin(2**-26) = 2**-26 (1 - 2**-52 / 6).
    EXPECT_EQ(calc::real::sin(0x1p-26), 0x1p-26);
    EXPECT_EQ(calc::real::cos(0x1p-27), 1.0);
    EXPECT_EQ(calc::real::cos(0x1p-26), 0x1.fffffffffffffp-1);
    for (const double x : {inf, -inf, nan}) {
        EXPECT_TRUE(std::isnan(calc::real::sin(x)));
        EXPECT_TRUE(std::isnan(calc::real::cos(x)));
        EXPECT_TRUE(std::isnan(calc::real::tan(x)));
        EXPECT_FALSE(fast::sin(x) || fast::cos(x) || fast::tan(x));
    }
}

}  // namespace
