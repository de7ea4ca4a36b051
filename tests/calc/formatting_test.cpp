// The canonical text of a Number and rounding to decimal places, which
// together decide every result the calculator shows.
#include "calc/formatting.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "calc_test_support.h"

namespace {

using calc::Number;
using calc_test::INF;
using calc_test::NAN_;
using calc_test::pow10;
using calc_test::pow2;
using calc_test::same_outcome;
using calc_test::ten_to_the;

// Fixes the result type as an optional string, so the same EXPECT_EQ form can compare it with a
// literal or with std::nullopt when the conversion is refused.
std::optional<std::string> text_of(const Number& value) {
    return calc::number_to_text(value);
}

TEST(NumberToText, Doubles) {
    struct Row {
        double value;
        const char* text;
    };
    // The text has the fewest digits that still read back as the same double. Thus 1/3 needs 16
    // digits and 0.30000000000000004 needs 17. 2e16 + 8 sits where doubles are 4 apart; its text
    // means 20000000000000010, midway between it and the next double, and reads back correctly
    // only because ties go to the even mantissa. Whole doubles keep ".0", which tells them from
    // integers, and a NaN loses its sign while a zero keeps it.
    const Row rows[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {NAN_, "nan"},
        {-NAN_, "nan"},
        {INF, "inf"},
        {-INF, "-inf"},
        {0.5, "0.5"},
        {-1.5, "-1.5"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.30000000000000004, "0.30000000000000004"},
        {123.456, "123.456"},
        {100.0, "100.0"},
        {123456789.0, "123456789.0"},
        // Fixed notation runs from 0.0001 up to, not including, 1e16.
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {9.999999999999999e-05, "9.999999999999999e-05"},
        {0.00001, "1e-05"},
        {2.5e-05, "2.5e-05"},
        {1.2345e-7, "1.2345e-07"},
        {1e15, "1000000000000000.0"},
        {9999999999999998.0, "9999999999999998.0"},
        {1e16, "1e+16"},
        {2e16 + 8, "2.000000000000001e+16"},
        {123456789012345678.0, "1.2345678901234568e+17"},
        {1e22, "1e+22"},
        {1e100, "1e+100"},
        {1e-100, "1e-100"},
        {1.5e300, "1.5e+300"},
        {DBL_MAX, "1.7976931348623157e+308"},
        {DBL_MIN, "2.2250738585072014e-308"},
        // Of the one-digit strings that read back, the nearest: 4e-324 would too.
        {5e-324, "5e-324"},
        {1e-323, "1e-323"},
        // Powers of two have a closer neighbour below than above.
        {0x1p-20, "9.5367431640625e-07"},
        {0x1p54, "1.8014398509481984e+16"},
        {0x1p63, "9.223372036854776e+18"},
        {0x1p1023, "8.98846567431158e+307"},
    };
    for (const Row& row : rows) {
        // EXPECT_EQ does not stop the loop, so the trace is what ties each failure to its row.
        SCOPED_TRACE(row.text);
        EXPECT_EQ(text_of(Number(row.value)), row.text);
    }
}

// At most 4300 digits, the sign not counted.
TEST(NumberToText, Integers) {
    EXPECT_EQ(text_of(Number(0)), "0");
    EXPECT_EQ(text_of(Number(-5)), "-5");
    EXPECT_EQ(text_of(Number(pow2(100))), "1267650600228229401496703205376");
    // 10**4299 is a 1 followed by 4299 zeros, exactly 4300 digits, and its negative below is 4301
    // characters long yet still accepted.
    EXPECT_EQ(text_of(Number(pow10(4299))), ten_to_the(4299));
    EXPECT_EQ(text_of(Number(-pow10(4299))), std::string("-").append(ten_to_the(4299)));
    EXPECT_EQ(text_of(Number(pow10(4300) - 1)), std::string(4300, '9'));
    // One more than the row of nines has 4301 digits, and the result is no text at all instead of
    // a shortened one.
    EXPECT_EQ(text_of(Number(pow10(4300))), std::nullopt);
    EXPECT_EQ(text_of(Number(-pow10(4300))), std::nullopt);
}

TEST(RoundPlaces, LeavesIntegersInfinitiesAndNaNAlone) {
    // Too large for a double and too long for number_to_text, so it comes back intact only if
    // rounding goes through neither.
    const Number huge(pow10(5000));
    EXPECT_TRUE(same_outcome(calc::round_places(huge, 10), huge));
    EXPECT_TRUE(same_outcome(calc::round_places(Number(7), 0), Number(7)));
    EXPECT_TRUE(same_outcome(calc::round_places(Number(INF), 10), Number(INF)));
    EXPECT_TRUE(same_outcome(calc::round_places(Number(-INF), 10), Number(-INF)));
    // A NaN is unequal to itself under ==, so this check needs same_outcome.
    EXPECT_TRUE(same_outcome(calc::round_places(Number(NAN_), 10), Number(NAN_)));
}

// Rounds the double's exact binary value, ties to even; a shortest-text or
// multiply-round-divide approach gets the marked rows wrong.
TEST(RoundPlaces, RoundsTheExactValue) {
    struct Row {
        const char* name;
        // The double nearest to the literal, which may lie slightly to either side of the decimal
        // written in the row.
        double value;
        int places;
        double expected;
    };
    // 1/2048 is 0.00048828125, a tie at ten places, and stays at the even ...2812; 3/2048 is
    // 0.00146484375 and moves up from the odd ...4837 to ...4838. The double for 2.675 is about
    // 2.6749999999999998, hence 2.67, whereas multiplying by 100 first gives 267.5 and then 2.68.
    // Scaling 1e300 by 10**10 would overflow to infinity.
    const Row rows[] = {
        {"1/3", 1.0 / 3.0, 10, 0.3333333333},
        {"2/3", 2.0 / 3.0, 10, 0.6666666667},
        {"0.1+0.2", 0.1 + 0.2, 10, 0.3},
        {"5e-11, just above the tie", 5e-11, 10, 1e-10},
        {"1.5e-10, just below the tie", 1.5e-10, 10, 1e-10},
        {"1/2048, an exact tie", 1.0 / 2048, 10, 0.0004882812},
        {"3/2048, an exact tie", 3.0 / 2048, 10, 0.0014648438},
        {"5/2048", 5.0 / 2048, 10, 0.0024414062},
        {"-1/2048", -1.0 / 2048, 10, -0.0004882812},
        {"1+1/2048", 1.0 + 1.0 / 2048, 10, 1.0004882812},
        {"2.675 lies below 2.675", 2.675, 2, 2.67},
        {"1.005 lies below 1.005", 1.005, 2, 1.0},
        {"0.125", 0.125, 2, 0.12},
        {"0.375", 0.375, 2, 0.38},
        {"2.5", 2.5, 0, 2.0},
        {"3.5", 3.5, 0, 4.0},
        {"123.456", 123.456, 1, 123.5},
        {"12345.5 has nothing to round", 12345.5, 10, 12345.5},
        {"1e300", 1e300, 10, 1e300},
        {"largest double", DBL_MAX, 10, DBL_MAX},
        // A zero result keeps the input's sign.
        {"-1e-12", -1e-12, 10, -0.0},
        {"1e-12", 1e-12, 10, 0.0},
        {"-0.0", -0.0, 10, -0.0},
        {"5e-324", 5e-324, 10, 0.0},
        {"-5e-324", -5e-324, 10, -0.0},
        {"-0.4", -0.4, 0, -0.0},
        {"-0.5, a tie", -0.5, 0, -0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Since -0.0 == 0.0 holds for doubles, the signed zero rows rely on same_outcome to tell
        // the two apart.
        EXPECT_TRUE(same_outcome(calc::round_places(row.value, row.places), Number(row.expected)));
    }
}

}  // namespace
