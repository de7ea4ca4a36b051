// The value type and the integer-to-double conversion every mixed operation
// and every function goes through.
#include "calc/number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "calc_test_support.h"

namespace {

using calc::Number;
using calc_test::FAILS;
using calc_test::Outcome;
using calc_test::pow10;
using calc_test::pow2;
using calc_test::same_outcome;

// Turns an optional double into an Outcome, with an empty one becoming FAILS, so that conversions
// that fail and conversions that succeed can sit in one table.
Outcome as_outcome(std::optional<double> converted) {
    if (!converted) return FAILS;
    return Number(*converted);
}

TEST(Number, KindIsPartOfTheValue) {
    EXPECT_FALSE(Number(2) == Number(2.0));
    EXPECT_TRUE(Number(2) == Number(mpz_class(2)));
    // Equality is stricter than the double operator ==, which takes 0.0 and -0.0 as equal; a lost
    // sign of zero would otherwise go unnoticed.
    EXPECT_FALSE(Number(0.0) == Number(-0.0));
    EXPECT_TRUE(Number() == Number(0));
    EXPECT_TRUE(Number(2).is_integer());
    EXPECT_TRUE(Number(2.0).is_double());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN equals itself here, again unlike ==, so an expected NaN can be compared like other
    // values.
    EXPECT_TRUE(Number(nan) == Number(nan));
}

TEST(Number, BitLength) {
    EXPECT_EQ(calc::bit_length(mpz_class(0)), 0u);
    EXPECT_EQ(calc::bit_length(mpz_class(1)), 1u);
    EXPECT_EQ(calc::bit_length(mpz_class(255)), 8u);
    // The sign is ignored: 256 is 2**8 and needs nine bits. Zero has length 0, where GMP's
    // mpz_sizeinbase would say 1.
    EXPECT_EQ(calc::bit_length(mpz_class(-256)), 9u);
    EXPECT_EQ(calc::bit_length(pow2(4000)), 4001u);
}

// Nearest double, ties to even, with the sign kept; GMP's own conversion
// truncates, so every row here that rounds up would catch it.
// 64 bits each way, where GMP's unsigned long may have only 32 (Windows).
TEST(Number, SixtyFourBitsEachWay) {
    EXPECT_EQ(calc::from_uint64(0), mpz_class(0));
    // 2**32 is the first value that a 32-bit unsigned long cannot hold; the expected integers are
    // built from text so that they do not pass through that type.
    EXPECT_EQ(calc::from_uint64(4294967296u), mpz_class("4294967296"));
    EXPECT_EQ(calc::from_uint64(18446744073709551615u), mpz_class("18446744073709551615"));
    EXPECT_EQ(calc::low_64_bits(mpz_class(0)), 0u);
    EXPECT_EQ(calc::low_64_bits(mpz_class("9007199254740993")), 9007199254740993u);  // 2**53+1
    // The bits are those of the magnitude: -(2**64-1) gives 2**64-1, where two's complement would
    // give 1.
    EXPECT_EQ(calc::low_64_bits(mpz_class("-18446744073709551615")), 18446744073709551615u);
    EXPECT_EQ(calc::low_64_bits(mpz_class("18446744073709551621")), 5u);  // 2**64+5
}

TEST(IntegerToDouble, RoundsToNearestTiesToEven) {
    struct Row {
        const char* name;
        mpz_class integer;
        Outcome expected;
    };
    const double max = DBL_MAX;  // 2**1024 - 2**971
    // A double has 53 significant bits, so just above 2**60 neighbours are 256 apart and
    // 2**60+2**7 is a tie. Adding 1 must round it up, so even the lowest discarded bit counts. At
    // the top, 2**1024-2**970 is a tie whose even side is 2**1024, so it fails, while one less
    // still gives the largest double.
    const Row rows[] = {
        {"0", 0, Number(0.0)},
        {"-7", -7, Number(-7.0)},
        {"2**53-1", pow2(53) - 1, Number(9007199254740991.0)},
        {"2**53+1 (tie, down to even)", pow2(53) + 1, Number(9007199254740992.0)},
        {"2**53+3 (tie, up to even)", pow2(53) + 3, Number(9007199254740996.0)},
        {"-(2**53+3)", -(pow2(53) + 3), Number(-9007199254740996.0)},
        {"2**54+2 (tie, even below)", pow2(54) + 2, Number(18014398509481984.0)},
        {"2**54+6 (tie, even above)", pow2(54) + 6, Number(18014398509481992.0)},
        {"2**60+2**7 (tie)", pow2(60) + pow2(7), Number(std::ldexp(1.0, 60))},
        {"2**60+2**7+1 (just above the tie)", pow2(60) + pow2(7) + 1,
         Number(std::ldexp(1.0, 60) + 256.0)},
        {"-(2**60+2**7+1)", -(pow2(60) + pow2(7) + 1), Number(-std::ldexp(1.0, 60) - 256.0)},
        {"2**60+2**7-1 (just below the tie)", pow2(60) + pow2(7) - 1, Number(std::ldexp(1.0, 60))},
        {"10**22", pow10(22), Number(1e22)},
        {"10**23 (not exact)", pow10(23), Number(1e23)},
        {"2**1000", pow2(1000), Number(std::ldexp(1.0, 1000))},
        {"2**1024-2**971, the largest double", pow2(1024) - pow2(971), Number(max)},
        {"2**1024-2**970-1, rounds down to it", pow2(1024) - pow2(970) - 1, Number(max)},
        {"-(2**1024-2**970-1)", -(pow2(1024) - pow2(970) - 1), Number(-max)},
        {"2**1024-2**970, rounds past it", pow2(1024) - pow2(970), FAILS},
        {"-(2**1024-2**970)", -(pow2(1024) - pow2(970)), FAILS},
        {"2**1024", pow2(1024), FAILS},
        {"10**400", pow10(400), FAILS},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(same_outcome(as_outcome(calc::integer_to_double(row.integer)), row.expected));
        // The same integer inside a Number must convert the same way, including the failures.
        EXPECT_TRUE(same_outcome(as_outcome(calc::to_double(Number(row.integer))), row.expected));
    }
}

TEST(IntegerToDouble, DoubleConvertsToItself) {
    // An infinite double is passed on as it is; only an integer too large for a double counts as a
    // failure in these tables.
    for (double d : {-0.0, 5e-324, 1.5, std::numeric_limits<double>::infinity()}) {
        EXPECT_TRUE(same_outcome(as_outcome(calc::to_double(Number(d))), Number(d)));
    }
    // The fallback 0.0 is not NaN, so an empty result fails this check too.
    EXPECT_TRUE(std::isnan(calc::to_double(Number(std::nan(""))).value_or(0.0)));
}

// m * 2**k with 0.5 <= m < 1; the logarithms of huge integers rest on it.
TEST(SplitInteger, MantissaAndExponent) {
    struct Row {
        const char* name;
        mpz_class integer;
        double mantissa;
        long exponent;
    };
    // 3 is 0.75 * 2**2. 2**54-1 has 54 bits and rounds to 2**54, which is 0.5 * 2**55. Just above
    // 2**2000 neighbours are 2**1948 apart, so adding 2**1947 is a tie that goes down to 0.5, and
    // one more moves the mantissa up a single step, 2**-53.
    const Row rows[] = {
        {"1", 1, 0.5, 1},
        {"3", 3, 0.75, 2},
        {"2**2000", pow2(2000), 0.5, 2001},
        {"3 * 2**2000", 3 * pow2(2000), 0.75, 2002},
        // Rounds up to 1.0, so the exponent grows by one.
        {"2**54-1", pow2(54) - 1, 0.5, 55},
        {"2**2000-1", pow2(2000) - 1, 0.5, 2001},
        {"2**1024-2**970", pow2(1024) - pow2(970), 0.5, 1025},
        {"2**1024-2**971", pow2(1024) - pow2(971), 1.0 - std::ldexp(1.0, -53), 1024},
        {"2**2000+2**1947 (tie, down to even)", pow2(2000) + pow2(1947), 0.5, 2001},
        {"2**2000+2**1947+1", pow2(2000) + pow2(1947) + 1, 0.5 + std::ldexp(1.0, -53), 2001},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const calc::ScaledDouble split = calc::split_integer(row.integer);
        // Exact comparison is right here, because each expected mantissa is a binary fraction that
        // a double holds exactly.
        EXPECT_EQ(split.mantissa, row.mantissa);
        EXPECT_EQ(split.exponent, row.exponent);
    }
}

}  // namespace
