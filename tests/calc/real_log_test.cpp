// The logarithms and pow: the fast path against MPFR's correctly rounded doubles.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "calc/real_fast.h"
#include "calc/real_functions.h"
#include "calc/real_log_tables.h"
#include "calc/real_mpfr.h"
#include "mpfr_test_support.h"

namespace {

namespace real = calc::real;
using real::log_tables::LOG_TABLE;

// Recomputes the logarithm and power tables with MPFR at 300 bits, then compares the fast
// functions with the MPFR ones on seeded random arguments. A fast function returns an empty
// optional when it cannot decide. The agreement tests skip those arguments, compare the rest bit
// for bit, and then require a minimum share of decided ones, so a fast path that gave up too often
// would fail as well. The closing tests of each group pin exact results of the fast path and known
// values and special cases of the public functions.
constexpr double INF = std::numeric_limits<double>::infinity();

// Values of MPFR at 300 bits.
using Big = calc_test::Big<300>;

// The double-double (hi, lo) is big's nearest double and the nearest to what is left.
void expect_pair(const Big& big, double hi, double lo, const char* what, int index) {
    // At 300 bits the difference big - hi is exact, because the subtraction only cancels leading
    // bits. So lo is compared with a remainder that is rounded once, when it becomes a double.
    Big rest;
    EXPECT_EQ(hi, mpfr_get_d(big.v, MPFR_RNDN)) << what << " " << index;
    mpfr_sub_d(rest.v, big.v, hi, MPFR_RNDN);
    EXPECT_EQ(lo, mpfr_get_d(rest.v, MPFR_RNDN)) << what << " " << index;
}

// The parts of a split constant are its leading `bits` bits each, then the rest.
void expect_split(const Big& big, const std::vector<double>& parts, const std::vector<int>& bits,
                  const char* what) {
    // bits must be at least as long as parts, since both are indexed by k. Rounding is to nearest,
    // so a part can exceed what is left and the next part is then negative.
    Big rest;
    mpfr_set(rest.v, big.v, MPFR_RNDN);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        mpfr_t p;
        // The precision of p does the rounding to bits[k] bits. With at most 53 bits, p then
        // converts to a double exactly. It is a raw mpfr_t, so it has to be cleared on each turn;
        // the EXPECT above the clear does not return early.
        mpfr_init2(p, bits[k]);
        mpfr_set(p, rest.v, MPFR_RNDN);
        EXPECT_EQ(parts[k], mpfr_get_d(p, MPFR_RNDN)) << what << " part " << k;
        mpfr_sub_d(rest.v, rest.v, parts[k], MPFR_RNDN);
        mpfr_clear(p);
    }
}

// Counts from the leading one to the last set bit of a normal double, ignoring sign and exponent.
// For 1.5 only fraction bit 51 is set, which gives 53 - 51 = 2. A power of two has an empty
// fraction and takes the separate branch, as countr_zero of 0 is 64.
int significant_bits(double c) {
    const std::uint64_t m = std::bit_cast<std::uint64_t>(c) & 0x000fffffffffffffULL;
    return m == 0 ? 1 : 53 - std::countr_zero(m);
}

TEST(RealLogTables, ConstantsAreMpfrs) {
    using namespace real::log_tables;
    Big ln2, big;
    mpfr_const_log2(ln2.v, MPFR_RNDN);
    // A part of 42 bits leaves 11 of a double's 53 free, so its product with an integer of up to
    // 11 bits is exact. The 36-bit parts of ln 2 / 128 leave 17. The last part has no such limit
    // and uses the full 53.
    expect_split(ln2, {LN2_1, LN2_2, LN2_3}, {42, 42, 53}, "ln 2");
    mpfr_div_ui(big.v, ln2.v, 128, MPFR_RNDN);
    expect_split(big, {LN2_128_1, LN2_128_2, LN2_128_3}, {36, 36, 53}, "ln 2 / 128");
    mpfr_ui_div(big.v, 128, ln2.v, MPFR_RNDN);
    EXPECT_EQ(INV_LN2_128, mpfr_get_d(big.v, MPFR_RNDN));
    mpfr_ui_div(big.v, 1, ln2.v, MPFR_RNDN);
    expect_pair(big, INV_LN2.hi, INV_LN2.lo, "1/ln 2", 0);
    mpfr_set_ui(big.v, 10, MPFR_RNDN);
    mpfr_log(big.v, big.v, MPFR_RNDN);
    mpfr_ui_div(big.v, 1, big.v, MPFR_RNDN);
    expect_pair(big, INV_LN10.hi, INV_LN10.lo, "1/ln 10", 0);
    mpfr_set_ui(big.v, 1, MPFR_RNDN);
    mpfr_div_ui(big.v, big.v, 3, MPFR_RNDN);
    expect_pair(big, THIRD.hi, THIRD.lo, "1/3", 0);
    // The signs are those of log(1 + r) = r - r**2/2 + r**3/3 - ..., so odd n are positive. Index
    // 0 holds 1/3, index 1 holds -1/4 and index 8 holds 1/11.
    for (int n = 3; n <= 11; ++n) {
        mpfr_set_si(big.v, n % 2 == 1 ? 1 : -1, MPFR_RNDN);
        mpfr_div_ui(big.v, big.v, static_cast<unsigned long>(n), MPFR_RNDN);
        EXPECT_EQ(LOG1P_SERIES[n - 3], mpfr_get_d(big.v, MPFR_RNDN)) << "1/" << n;
    }
}

// Each entry: c short enough for exact products with 27-bit parts, near 1/m over its interval
// (|m c - 1| <= 2**-10, 2**-9 where c = 1), -log(c) correct, and log c large enough
// (over 2 |m c - 1|) that the core adds its terms from the largest down.
TEST(RealLogTables, LogTableIsMpfrs) {
    Big big;
    for (int i = 0; i < 512; ++i) {
        const real::log_tables::LogEntry& t = LOG_TABLE[i];
        double low = 1.0 + i / 512.0;
        double high = 1.0 + (i + 1) / 512.0;
        // Intervals from 212 on are halved, so the table covers 0.70703125 to 1.4140625 around 1
        // instead of 1 to 2. Entry 211 ends at 1 + 212/512 = 1.4140625 and entry 212 starts at
        // half of that.
        if (i >= 212) {
            low /= 2;
            high /= 2;
        }
        EXPECT_LE(significant_bits(t.c), 26) << i;
        // m c - 1 is linear in m, so its largest size is at an end of the interval. The ends have
        // at most 10 bits and c at most 26, so these products are exact.
        const double r = std::max(std::fabs(low * t.c - 1), std::fabs(high * t.c - 1));
        EXPECT_LE(r, t.c == 1.0 ? 0x1p-9 : 0x1p-10) << i;
        // With c = 1 the logarithm is 0 and could not exceed 2 r, so those entries are exempt.
        if (t.c != 1.0) {
            EXPECT_GT(std::fabs(t.hi), 2 * r) << i;
        }
        mpfr_set_d(big.v, t.c, MPFR_RNDN);
        mpfr_log(big.v, big.v, MPFR_RNDN);
        mpfr_neg(big.v, big.v, MPFR_RNDN);
        expect_pair(big, t.hi, t.lo, "-log(c)", i);
    }
    // The first interval begins at 1 and the last one ends at 1. With c = 1 on both sides, an
    // argument next to 1 has no table logarithm to cancel against its small result.
    EXPECT_EQ(LOG_TABLE[0].c, 1.0);
    EXPECT_EQ(LOG_TABLE[511].c, 1.0);
}

TEST(RealLogTables, Exp2TableIsMpfrs) {
    Big big;
    for (int i = 0; i < 128; ++i) {
        mpfr_set_ui(big.v, static_cast<unsigned long>(i), MPFR_RNDN);
        mpfr_div_ui(big.v, big.v, 128, MPFR_RNDN);
        mpfr_exp2(big.v, big.v, MPFR_RNDN);
        expect_pair(big, real::log_tables::EXP2_TABLE[i].hi, real::log_tables::EXP2_TABLE[i].lo,
                    "2**(i/128)", i);
    }
}

// Positive finite arguments from several distributions.
std::vector<double> log_arguments() {
    std::mt19937_64 g(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> xs;
    for (int k = 0; k < 30000; ++k) xs.push_back(0.5 + 1.5 * unit(g));  // around 1
    // Next to 1, but not the few bits' arguments of 1 + 2**-45 and closer, whose logarithms lie
    // near midpoints and are the slow path's.
    for (int k = 0; k < 20000; ++k)
        xs.push_back(1.0 + std::ldexp(unit(g) - 0.5, -static_cast<int>(g() % 41)));
    // The exponents run from -1074 to 1023, so subnormal arguments are included.
    for (int k = 0; k < 30000; ++k)  // the whole range
        xs.push_back(std::ldexp(1.0 + unit(g), static_cast<int>(g() % 2098) - 1074));
    for (int k = 0; k < 30000; ++k) xs.push_back(1e6 * unit(g));  // typical
    // The shift clears the sign bit. Zero, infinity and NaN are dropped, so the loop runs until
    // the size is reached and not for a fixed count; about 20000 places are left to fill here.
    while (xs.size() < 130000) {                                  // bit patterns
        const double x = std::bit_cast<double>(g() >> 1);
        if (x > 0.0 && x < INF) xs.push_back(x);
    }
    return xs;
}

// The slow function runs only where the fast one decided. Comparing bits also tells -0.0 from 0.0,
// which == would not.
template <typename Fast, typename Slow>
void expect_agreement(Fast fast, Slow slow, const char* name) {
    std::size_t decided = 0;
    const std::vector<double> xs = log_arguments();
    for (const double x : xs) {
        const std::optional<double> r = fast(x);
        if (!r) continue;
        ++decided;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*r), std::bit_cast<std::uint64_t>(slow(x)))
            << name << "(" << std::hexfloat << x << ")";
    }
    // Of 130000 arguments at least 129870 must be decided.
    EXPECT_GE(decided, xs.size() * 999 / 1000) << name;
}

TEST(RealLogFast, LogIsMpfrsWhereItDecides) {
    expect_agreement([](double x) { return real::fast::log(x); },
                     [](double x) { return real::mpfr::log(x); }, "log");
}
TEST(RealLogFast, Log2IsMpfrsWhereItDecides) {
    expect_agreement([](double x) { return real::fast::log2(x); },
                     [](double x) { return real::mpfr::log2(x); }, "log2");
}
TEST(RealLogFast, Log10IsMpfrsWhereItDecides) {
    expect_agreement([](double x) { return real::fast::log10(x); },
                     [](double x) { return real::mpfr::log10(x); }, "log10");
}

// Exact results are decided by the fast path itself.
TEST(RealLogFast, ExactResultsAreDecided) {
    // Powers of ten up to 10**22 are exact doubles, since 5**22 is below 2**53, so the repeated
    // product has no rounding error.
    double p = 1.0;
    for (int k = 0; k <= 22; ++k) {
        EXPECT_EQ(real::fast::log10(p), static_cast<double>(k)) << "10**" << k;
        p *= 10.0;
    }
    for (int k = -1074; k <= 1023; ++k)
        EXPECT_EQ(real::fast::log2(std::ldexp(1.0, k)), static_cast<double>(k)) << k;
    // All bits zero means +0.0; a result of -0.0 would fail.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*real::fast::log(1.0)), 0U);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*real::fast::log10(1.0)), 0U);
}

struct Case {
    double x;
    double log, log2, log10;
};

TEST(RealLog, KnownValuesAndSpecialCases) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {1.0, 0.0, 0.0, 0.0},
        {1000.0, 6.9077552789821368, 9.965784284662087, 3.0},
        {1e22, 50.656872045869008, 73.082418087521972, 22.0},
        {0.1, -2.3025850929940455, -3.3219280948873622, -1.0},
        {2.7182818284590451, 1.0, 1.4426950408889634, 0.43429448190325182},
        {0x1.0000000000001p0, 2.2204460492503128e-16, 3.2034265038149171e-16,
         9.6432746655328696e-17},
        {0x1.fffffffffffffp-1, -1.1102230246251565e-16, -1.6017132519074588e-16,
         -4.821637332766436e-17},
        {0x1.0000000000006p0, 1.3322676295501871e-15, 1.9220559022889492e-15,
         5.7859647993197191e-16},
        {0x1p-1074, -744.44007192138122, -1074.0, -323.30621534311581},
        {0x1.fffffffffffffp+1023, 709.78271289338397, 1024.0, 308.25471555991675},
        {0.0, -INF, -INF, -INF},
        {-0.0, -INF, -INF, -INF},
        {INF, INF, INF, INF},
        {-1.0, nan, nan, nan},
        {-INF, nan, nan, nan},
        {nan, nan, nan, nan},
    };
    for (const Case& c : cases) {
        const double got[] = {real::log(c.x), real::log2(c.x), real::log10(c.x)};
        const double want[] = {c.log, c.log2, c.log10};
        for (int k = 0; k < 3; ++k) {
            // NaN never equals itself and has many bit patterns, so it is only tested for being
            // one.
            if (std::isnan(want[k])) {
                EXPECT_TRUE(std::isnan(got[k])) << c.x << " " << k;
            } else {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(got[k]),
                          std::bit_cast<std::uint64_t>(want[k]))
                    << std::hexfloat << c.x << " " << k << " " << got[k];
            }
        }
    }
}

// pow's arguments: (x, y) from several distributions, most with results in the range the
// fast path handles.
std::vector<std::pair<double, double>> pow_arguments() {
    std::mt19937_64 g(20240612);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<std::pair<double, double>> xy;
    for (int k = 0; k < 20000; ++k)
        xy.emplace_back(10.0 * unit(g), 20.0 * unit(g) - 10.0);  // typical
    // y is chosen so that x**y is about e**z, with z from -660 to 690. That puts the results
    // between about 2**-952 and 2**995, whatever the exponent of x.
    for (int k = 0; k < 10000; ++k) {                            // y log x up to the range's ends
        const double x = std::ldexp(1.0 + unit(g), static_cast<int>(g() % 2046) - 1022);
        const double z = 1350.0 * unit(g) - 660.0;
        xy.emplace_back(x, z / std::log(x));
    }
    for (int k = 0; k < 10000; ++k) {  // next to 1, large y
        const double x = 1.0 + std::ldexp(unit(g) - 0.5, -static_cast<int>(g() % 40));
        xy.emplace_back(x, (1200.0 * unit(g) - 600.0) / std::log(x));
    }
    const double plotted[] = {2.0, 3.0, 0.5, -1.0, -2.0, 1.5, 1.0 / 3.0};
    for (int k = 0; k < 10000; ++k)
        xy.emplace_back(std::ldexp(unit(g), static_cast<int>(g() % 20)), plotted[k % 7]);
    // Whole bases and exponents, where small results are exact; the largest, 100000**39 = 1e195,
    // still fits.
    for (int k = 0; k < 5000; ++k)
        xy.emplace_back(static_cast<double>(g() % 100000 + 1), static_cast<double>(g() % 40));
    return xy;
}

TEST(RealPowFast, IsMpfrsWhereItDecides) {
    std::size_t decided = 0;
    const auto xy = pow_arguments();
    for (const auto& [x, y] : xy) {
        const std::optional<double> r = real::fast::pow(x, y);
        if (!r) continue;
        ++decided;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*r),
                  std::bit_cast<std::uint64_t>(real::mpfr::pow(x, y)))
            << std::hexfloat << "pow(" << x << ", " << y << ")";
    }
    EXPECT_GE(decided, xy.size() * 995 / 1000);
}

// Random bit patterns: mostly special or out of range, then left to the slow path, but
// never wrong.
TEST(RealPowFast, BitPatternsAreNeverWrong) {
    std::mt19937_64 g(5);
    // Even k give y below 2**53 * 2**-60 = 1/128, which keeps the power of a positive finite x
    // well inside the range. Odd k take y from raw bits. No share of decided arguments is required
    // here.
    for (int k = 0; k < 20000; ++k) {
        const double x = std::bit_cast<double>(g());
        const double y =
            k % 2 ? std::bit_cast<double>(g()) : std::ldexp(static_cast<double>(g() >> 11), -60);
        if (const std::optional<double> r = real::fast::pow(x, y)) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*r),
                      std::bit_cast<std::uint64_t>(real::mpfr::pow(x, y)))
                << std::hexfloat << "pow(" << x << ", " << y << ")";
        }
    }
}

// Exact results: representable ones the fast path gives (within its range, about 2**+-950),
// midpoints between two doubles it leaves to the slow path.
TEST(RealPowFast, ExactResults) {
    double p = 1.0;
    for (int k = 0; k <= 22; ++k) {
        EXPECT_EQ(real::fast::pow(10.0, k), p) << "10**" << k;
        // p is exact, so 1.0 / p is the correctly rounded 10**-k. An empty optional equals no
        // double, so these comparisons also demand a decision.
        EXPECT_EQ(real::fast::pow(10.0, -k), 1.0 / p);  // only decided when right
        p *= 10.0;
    }
    for (int k = -950; k <= 990; k += 7)
        EXPECT_EQ(real::fast::pow(2.0, k), std::ldexp(1.0, k)) << k;
    EXPECT_EQ(real::fast::pow(9.0, 0.5), 3.0);
    EXPECT_EQ(real::fast::pow(4.0, 1.5), 8.0);
    EXPECT_EQ(real::fast::pow(0x1p-600, 1.5), 0x1p-900);
    // 262143**3, 208065**3 and (262143**2)**1.5 are odd 54-bit integers.
    EXPECT_EQ(real::fast::pow(262143.0, 3.0), std::nullopt);
    EXPECT_EQ(real::fast::pow(208065.0, 3.0), std::nullopt);
    EXPECT_EQ(real::fast::pow(68718952449.0, 1.5), std::nullopt);
    // 262143**3 = 18014192351838207 lies halfway between two doubles, and the tie goes to the one
    // with the even last bit, ending in 208.
    EXPECT_EQ(real::pow(262143.0, 3.0), 18014192351838208.0);
    // x * x rounds a midpoint itself, to even.
    EXPECT_EQ(real::fast::pow(94906267.0, 2.0), 9007199515875288.0);
}

struct PowCase {
    double x, y, pow;
};

TEST(RealPow, KnownValuesAndSpecialCases) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const PowCase cases[] = {
        {10.0, -2.0, 0.01},
        {3.0, 3.0, 27.0},
        {1.0000001, 1e7, 2.7182816941320818},
        {2.0, 0.5, 1.4142135623730951},
        {7.0, -0.3, 0.55778982530324606},
        {1e-300, 1.01, 9.9999999999999394e-304},
        {123.456, 78.9, 1.0478827916671325e+165},
        {0.9, -6000.0, 3.5070613570136028e+274},
        {0.5, -1074.0, INF},
        {2.0, 1024.0, INF},
        {2.0, -1074.0, 0x1p-1074},
        {2.0, -1075.0, 0.0},
        {-2.0, 3.0, -8.0},
        {-8.0, 1.0 / 3.0, nan},
        {0.0, -1.0, INF},
        {-0.0, -1.0, -INF},
        {-0.0, 3.0, -0.0},
        {1.0, nan, 1.0},
        {nan, 0.0, 1.0},
        {nan, 1.0, nan},
        {0.5, INF, 0.0},
        {INF, -1.0, 0.0},
        {-INF, 3.0, -INF},
    };
    // Comparing bits checks the sign of zero, as in pow(-0.0, 3.0) = -0.0. 2**-1075 is halfway
    // between 0 and the smallest subnormal and rounds to even, giving 0.0.
    for (const PowCase& c : cases) {
        const double got = real::pow(c.x, c.y);
        if (std::isnan(c.pow)) {
            EXPECT_TRUE(std::isnan(got)) << c.x << " " << c.y;
        } else {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.pow))
                << std::hexfloat << "pow(" << c.x << ", " << c.y << ") = " << got;
        }
    }
}

}  // namespace
