// The widget-free computations behind the function keys, memory keys and results.
#include "engine/engine_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "calc/expression.h"
#include "calc/formatting.h"

namespace {

// What a function key shows for the value of `input`; nullopt where it fails.
std::optional<std::string> shown(engine::Function func, const char* input) {
    const calc::Result value = engine::value_or_zero(input);
    if (!value) return std::nullopt;
    return engine::result_text(engine::function_result(func, *value));
}

using enum engine::Function;

struct FunctionCase {
    engine::Function func;
    const char* input;
    std::optional<std::string> expected;  // nullopt: the key shows "Erreur"
};

const std::optional<std::string> FAILS = std::nullopt;

TEST(FunctionKeys, Results) {
    const FunctionCase cases[] = {
        // Degrees, one multiplication by the double nearest pi/180, no special case at 90.
        {sine, "30", "0.5"},
        {sine, "-30", "-0.5"},
        {sine, "360", "-0.0"},
        {sine, "pi", "0.0548036651"},
        {sine, "", "0.0"},
        {sine, "10**400", FAILS},   // beyond the double range
        {sine, "1e308*10", FAILS},  // infinite angle
        {cosine, "", "1.0"},
        {cosine, "90", "0.0"},
        {cosine, "270", "-0.0"},
        {tangent, "45", "1.0"},
        {tangent, "90", "1.633123935319537e+16"},
        {tangent, "180", "-0.0"},
        {tangent, "270", "5443746451065123.0"},
        // ln, log, sqrt and fact are calc's functions, whose values and domains
        // functions_test covers: here a row wires each key, and the keypad's own
        // rules follow, the empty value and the 10-place rounding.
        {natural_log, "e", "1.0"},
        {natural_log, "", FAILS},
        {natural_log, "-1", FAILS},
        {natural_log, "10**400", "921.0340371976"},
        {decimal_log, "1000", "3.0"},
        {square_root, "2", "1.4142135624"},
        {square_root, "", "0.0"},
        {square_root, "-0.0", "-0.0"},
        // Squares: exact for integers; a finite double may not overflow.
        {square, "3", "9"},
        {square, "2.5", "6.25"},
        {square, "-3", "9"},
        {square, "1e200", FAILS},
        {square, "1e200*1e200", "inf"},
        {square, "10**2150", FAILS},  // 4301 digits: no text
        // Reciprocals: always a double, integers divided exactly.
        {reciprocal, "4", "0.25"},
        {reciprocal, "3", "0.3333333333"},
        {reciprocal, "", FAILS},
        {reciprocal, "0", FAILS},
        {reciprocal, "-0.0", FAILS},
        {reciprocal, "10**400", "0.0"},
        {reciprocal, "1e-320", "inf"},
        {factorial, "5", "120"},
        {factorial, "", "1"},
    };
    for (const FunctionCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "function " << static_cast<int>(c.func) << " of \"" << c.input << '"');
        EXPECT_EQ(shown(c.func, c.input), c.expected);
    }
}

TEST(FunctionKeys, SquareOfTheLargestIntegerWithText) {
    const std::optional<std::string> text = shown(square, "10**2149");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "1" + std::string(4298, '0'));
}

TEST(FunctionKeys, FactorialOf1558HasAll4300Digits) {
    const std::optional<std::string> text = shown(factorial, "1558");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 4300u);
    EXPECT_TRUE(text->starts_with("242485840116987585698754931653"));
}

TEST(FunctionKeys, RightAngleIsNotSpecialBeforeRounding) {
    const calc::Result cosine = engine::function_result(engine::Function::cosine, calc::Number(90));
    ASSERT_TRUE(cosine);
    EXPECT_EQ(calc::number_to_text(*cosine), "6.123233995736766e-17");
}

TEST(FunctionKeys, NanStaysNan) {
    const calc::Number nan(std::numeric_limits<double>::quiet_NaN());
    const calc::Result sine = engine::function_result(engine::Function::sine, nan);
    ASSERT_TRUE(sine);
    EXPECT_TRUE(std::isnan(sine->real()));
}

TEST(Memory, AddsAsADoubleAndOverflowsToInfinity) {
    const double max = std::numeric_limits<double>::max();
    EXPECT_EQ(engine::memory_after(0.0, calc::Number(5), true), 5.0);
    EXPECT_EQ(engine::memory_after(5.0, calc::Number(7), false), -2.0);
    EXPECT_EQ(engine::memory_after(0.1, calc::Number(0.2), true), 0.1 + 0.2);
    EXPECT_EQ(engine::memory_after(max, calc::Number(max), true),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(engine::memory_after(0.0, *calc::safe_eval("2**60"), true), 1152921504606846976.0);
    EXPECT_EQ(engine::memory_after(0.0, *calc::safe_eval("10**400"), true), std::nullopt);
}

TEST(Results, RoundedToTenPlacesIntegersUnchanged) {
    EXPECT_EQ(engine::result_text(calc::Number(1.0 / 3.0)), "0.3333333333");
    EXPECT_EQ(engine::result_text(calc::Number(0.1 + 0.2)), "0.3");
    EXPECT_EQ(engine::result_text(*calc::safe_eval("2**100")), "1267650600228229401496703205376");
    EXPECT_EQ(engine::result_text(*calc::safe_eval("10**4300")), std::nullopt);
    EXPECT_EQ(engine::result_text(calc::EvalError{}), std::nullopt);
    EXPECT_EQ(engine::value_or_zero(""), calc::Result(calc::Number(0.0)));
}

}  // namespace
