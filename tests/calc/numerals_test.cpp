// The numeral reading that the expression lexer (bytes) and the readers of typed
// amounts and integers (code points) share: where a number ends, what it holds,
// and its nearest double at the edges of the double range.
#include "calc/numerals.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using calc::numerals::Decimal;

int ascii_digit(char32_t c) {
    return c >= U'0' && c <= U'9' ? static_cast<int>(c - U'0') : -1;
}

// Reads `text` as bytes and as code points; both must agree, and the number read.
template <typename Char>
std::size_t read(std::basic_string_view<Char> text, Decimal& out) {
    const auto stop = calc::numerals::read_decimal(
        text.begin(), text.end(), [](Char c) { return ascii_digit(static_cast<char32_t>(c)); },
        [](Char c) { return c == static_cast<Char>('.') || c == static_cast<Char>(','); }, out);
    return static_cast<std::size_t>(stop - text.begin());
}

TEST(Numerals, ADecimalEndsWhereItsLastCompletePartEnds) {
    struct Case {
        const char* text;
        std::size_t length;    // characters the number takes
        const char* mantissa;  // its digits as read
        long long exponent;
        bool point;
    };
    const Case cases[] = {
        {"1_000", 5, "1000", 0, false},
        {"1__0", 1, "1", 0, false},  // a doubled "_" is left for the caller
        {"1_", 1, "1", 0, false},
        {"_1", 0, "", 0, false},
        {"5.", 2, "5", 0, true},
        {",5", 2, "0.5", 0, true},
        {"1_0.2_5e1_0", 11, "10.25", 10, true},
        {"5._5", 2, "5", 0, true},  // no "_" next to the point
        {"2e", 1, "2", 0, false},   // an "e" without an exponent is not one
        {"2e+", 1, "2", 0, false},
        {"2e_1", 1, "2", 0, false},
        {"2E-3x", 4, "2", -3, false},
        {".e5", 1, "", 0, true},  // no digit, so no exponent either
        {"1e99999999999999999999", 22, "1", calc::numerals::EXPONENT_CAP, false},
        {"1e-99999999999999999999", 23, "1", -calc::numerals::EXPONENT_CAP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Decimal bytes;
        EXPECT_EQ(read(std::string_view(c.text), bytes), c.length);
        EXPECT_EQ(bytes.mantissa, c.mantissa);
        EXPECT_EQ(bytes.exponent_value, c.exponent);
        EXPECT_EQ(bytes.point, c.point);

        const std::u32string wide(c.text, c.text + std::char_traits<char>::length(c.text));
        Decimal points;
        EXPECT_EQ(read(std::u32string_view(wide), points), c.length);
        EXPECT_EQ(points.mantissa, bytes.mantissa);
        EXPECT_EQ(points.exponent_value, bytes.exponent_value);
    }
}

// The same double, bit for bit (0.0 is not -0.0), or both none.
testing::AssertionResult same_double(std::optional<double> actual, double expected) {
    if (actual && std::bit_cast<std::uint64_t>(*actual) == std::bit_cast<std::uint64_t>(expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << (actual ? std::to_string(*actual) : "none");
}

// Beyond the double range from_chars gives no value; the side is read from
// where the first significant digit stands, however many zeros come first.
TEST(Numerals, OutOfRangeGoesToInfinityOrZeroByTheFirstSignificantDigit) {
    const std::string zeros(400, '0');
    const std::string zeros_200(200, '0');
    constexpr double INF = std::numeric_limits<double>::infinity();
    struct Case {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"1e400", INF},
        {"1e-400", 0.0},
        {"0." + zeros + "1e400", 0.1},
        {"0." + zeros + "1e-300", 0.0},
        {zeros + "1e308", 1e308},
        {"1" + zeros + "e-400", 1.0},
        {"1" + zeros + "e-90", INF},
        {"0.0e99999999999999999999", 0.0},
        {"1e99999999999999999999", INF},
        {"0.5", 0.5},
        // Leading zeros, before the point or after it, leave the exponent as it is.
        {zeros_200 + "1e-330", 0.0},
        {zeros_200 + "5e400", INF},
        {zeros + "1e-330", 0.0},
        {zeros + "1e330", INF},
        {zeros_200 + "." + zeros_200 + "1e-130", 0.0},
        {zeros_200 + ".1e330", INF},
        {"0." + zeros + "1e720", INF},
        {"0." + zeros + "1e50", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size() <= 40
                         ? c.text
                         : c.text.substr(0, 20) + "..." + c.text.substr(c.text.size() - 20));
        Decimal number;
        ASSERT_EQ(read(std::string_view(c.text), number), c.text.size());
        EXPECT_TRUE(same_double(calc::numerals::nearest_double(number), c.value));
    }
    Decimal none;
    read(std::string_view("."), none);
    EXPECT_EQ(calc::numerals::nearest_double(none), std::nullopt);
}

// A reader's limit stops the run before the digit it refuses, "_" or not.
TEST(Numerals, ARunStopsWhereTheCallerRefusesADigit) {
    const std::string_view text = "12_34_56";
    std::string taken;
    const auto stop = calc::numerals::digit_run(
        text.begin(), text.end(), [](char c) { return ascii_digit(static_cast<char32_t>(c)); },
        [&taken](int value) {
            if (taken.size() == 2) return false;
            taken += static_cast<char>('0' + value);
            return true;
        });
    EXPECT_EQ(taken, "12");
    EXPECT_EQ(stop - text.begin(), 3);  // at the "3", past the "_"
}

TEST(Numerals, DecimalIntegersEitherSideOfTheMachineWord) {
    EXPECT_EQ(calc::numerals::decimal_integer("0"), 0);
    EXPECT_EQ(calc::numerals::decimal_integer("0000000000000000000000000007"), 7);
    EXPECT_EQ(calc::numerals::decimal_integer("9999999999999999999"),
              mpz_class("9999999999999999999"));
    EXPECT_EQ(calc::numerals::decimal_integer("18446744073709551616"),
              mpz_class("18446744073709551616"));  // 2**64
}

}  // namespace
