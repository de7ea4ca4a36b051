// The mathematical functions: their domains, signed zeros, infinities, and the
// logarithms of integers too large for a double.
#include "calc/functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "calc/formatting.h"
#include "calc_test_support.h"

namespace {

using calc::Number;
using calc_test::check;
using calc_test::FAILS;
using calc_test::INF;
using calc_test::N;
using calc_test::NaN;
using calc_test::Outcome;
using calc_test::pow10;
using calc_test::pow2;
using calc_test::same_outcome;
using calc_test::UnaryRow;

// Gives natural_log the shape of one Number in and a Result out, so that the ln rows can share a
// UnaryRow table with the log10_of rows.
calc::Result ln1(const Number& x) {
    return calc::natural_log(x);
}

TEST(Functions, Trigonometry) {
    using namespace calc;
    // Integer arguments still expect a double, as in cos(0) giving 1.0 and not the integer 1. NaN
    // passes through as a value while an infinity fails. The integer 2**1000 is exactly a double
    // and so has a cosine, but 10**400 fails because no finite double can hold it.
    const UnaryRow rows[] = {
        {"sin(2.0)", sine, 2.0, Number(0.9092974268256817)},
        {"sin(0), an integer", sine, 0, Number(0.0)},
        {"sin(-0.0)", sine, -0.0, Number(-0.0)},
        {"cos(0)", cosine, 0, Number(1.0)},
        {"tan(1)", tangent, 1, Number(1.5574077246549023)},
        {"cos(2**1000)", cosine, N(pow2(1000)), Number(0.9872460775989135)},
        {"sin(1e22), reduced exactly", sine, 1e22, Number(-0.8522008497671888)},
        {"sin(nan)", sine, NaN, NaN},
        {"tan(nan)", tangent, NaN, NaN},
        {"sin(inf)", sine, INF, FAILS},
        {"cos(-inf)", cosine, -INF, FAILS},
        {"tan(inf)", tangent, INF, FAILS},
        {"sin(10**400)", sine, N(pow10(400)), FAILS},
    };
    check(rows);
}

TEST(Functions, SquareRoot) {
    using calc::square_root;
    // The domain test must compare with zero and not look at the sign bit: -0.0 is its own root,
    // while -1e-300 fails. The smallest subnormal, 2**-1074, has the exact root 2**-537. The root
    // of 10**400 would fit a double, yet the row fails, because the argument has to convert first.
    const UnaryRow rows[] = {
        {"sqrt(2)", square_root, 2, Number(1.4142135623730951)},
        {"sqrt(4), a double", square_root, 4, Number(2.0)},
        {"sqrt(0)", square_root, 0, Number(0.0)},
        {"sqrt(-0.0)", square_root, -0.0, Number(-0.0)},
        {"sqrt(5e-324)", square_root, 5e-324, Number(2.2227587494850775e-162)},
        {"sqrt(2**1000)", square_root, N(pow2(1000)), Number(std::ldexp(1.0, 500))},
        {"sqrt(inf)", square_root, INF, Number(INF)},
        {"sqrt(nan)", square_root, NaN, NaN},
        {"sqrt(-1)", square_root, -1, FAILS},
        {"sqrt(-1e-300)", square_root, -1e-300, FAILS},
        {"sqrt(-inf)", square_root, -INF, FAILS},
        {"sqrt(10**400)", square_root, N(pow10(400)), FAILS},
    };
    check(rows);
}

// Beyond the double range an integer is m * 2**k and its logarithm is
// log(m) + log(2) * k; when m rounds to 1.0 it is taken as 0.5 with k + 1.
TEST(Functions, Logarithms) {
    using calc::log10_of;
    // The midpoint between the largest double, 2**1024 - 2**971, and 2**1024. The tie goes to the
    // even side, which is up and out of range, so this is the smallest positive integer without a
    // double.
    const mpz_class unconvertible = pow2(1024) - pow2(970);
    // Zero of either sign fails instead of giving minus infinity, and -(10**400) must fail too, so
    // the sign counts even where the size alone would not stop a logarithm. The two ln rows around
    // 2**1024 - 2**970 expect the same double, so the result does not jump where conversion gives
    // way to the split into mantissa and exponent.
    const UnaryRow rows[] = {
        {"log(1000)", log10_of, 1000, Number(3.0)},
        {"log(1)", log10_of, 1, Number(0.0)},
        {"log(10**22)", log10_of, N(pow10(22)), Number(22.0)},
        {"log(10**400)", log10_of, N(pow10(400)), Number(400.0)},
        {"log(2**2000-1)", log10_of, N(pow2(2000) - 1),
         Number(602.0599913279624)},  // log10(0.5) + log10(2) * 2001
        {"log(inf)", log10_of, INF, Number(INF)},
        {"log(nan)", log10_of, NaN, NaN},
        {"log(0)", log10_of, 0, FAILS},
        {"log(0.0)", log10_of, 0.0, FAILS},
        {"log(-0.0)", log10_of, -0.0, FAILS},
        {"log(-1)", log10_of, -1, FAILS},
        {"log(-5.5)", log10_of, -5.5, FAILS},
        {"log(-inf)", log10_of, -INF, FAILS},
        {"log(-(10**400))", log10_of, N(-pow10(400)), FAILS},

        {"ln(1)", ln1, 1, Number(0.0)},
        {"ln(10**400)", ln1, N(pow10(400)), Number(921.0340371976182)},
        {"ln(2**2000-1)", ln1, N(pow2(2000) - 1), Number(1386.2943611198907)},
        {"ln(2**1024-2**971), still converts", ln1, N(pow2(1024) - pow2(971)),
         Number(709.782712893384)},
        {"ln(2**1024-2**970), the first that does not", ln1, N(unconvertible),
         Number(709.782712893384)},  // ln(0.5) + ln(2) * 1025
        {"ln(inf)", ln1, INF, Number(INF)},
        {"ln(nan)", ln1, NaN, NaN},
        {"ln(0)", ln1, 0, FAILS},
        {"ln(-0.0)", ln1, -0.0, FAILS},
        {"ln(-0.5)", ln1, -0.5, FAILS},
        {"ln(-1)", ln1, -1, FAILS},
        {"ln(-inf)", ln1, -INF, FAILS},
        {"ln(-(10**400))", ln1, N(-pow10(400)), FAILS},
    };
    check(rows);
}

TEST(Functions, LogarithmWithBase) {
    // UnaryRow pairs an argument with a one-argument function; here each row needs two arguments
    // and the function is fixed in the loop.
    struct BaseRow {
        const char* name;
        Number x;
        Number base;
        Outcome expected;
    };
    // A base of 1, integer or double, has logarithm 0 and would be a division by zero, so it fails
    // even for ln(1,1). Zero or a negative number fails in either position. Infinities follow the
    // quotient: ln(2) / inf is 0.0, and inf / inf is NaN, returned as a value and not as a
    // failure.
    const BaseRow rows[] = {
        {"ln(8,2)", 8, 2, Number(3.0)},
        // The quotient of two logarithms, not log10.
        {"ln(1000,10)", 1000, 10, Number(2.9999999999999996)},
        {"ln(0.5,2)", 0.5, 2, Number(-1.0)},
        {"ln(1,2)", 1, 2, Number(0.0)},
        {"ln(10**400,10)", N(pow10(400)), 10, Number(399.99999999999994)},
        {"ln(inf,2)", INF, 2, Number(INF)},
        {"ln(2,inf)", 2, INF, Number(0.0)},
        {"ln(inf,inf)", INF, INF, NaN},
        {"ln(nan,2)", NaN, 2, NaN},
        {"ln(2,1)", 2, 1, FAILS},
        {"ln(2,1.0)", 2, 1.0, FAILS},
        {"ln(1,1)", 1, 1, FAILS},
        {"ln(0,2)", 0, 2, FAILS},
        {"ln(2,0)", 2, 0, FAILS},
        {"ln(2,-0.0)", 2, -0.0, FAILS},
        {"ln(2,-2)", 2, -2, FAILS},
        {"ln(-2,2)", -2, 2, FAILS},
        {"ln(-0.5,2)", -0.5, 2, FAILS},
        {"ln(2,-0.5)", 2, -0.5, FAILS},
    };
    for (const BaseRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(same_outcome(calc::log_to_base(row.x, row.base), row.expected));
    }
}

// The argument is truncated toward zero; the result is an exact integer.
TEST(Functions, Factorial) {
    using calc::factorial;
    // The domain is judged after truncation: -0.9 becomes 0 and gives 1, while -1.5 becomes -1 and
    // fails. NaN fails here, unlike in the functions above, as it has no integer to truncate to.
    // 1559 is the first argument past the upper limit, and 1e300 and 10**400 lie far beyond it.
    const UnaryRow rows[] = {
        {"0!", factorial, 0, Number(1)},
        {"5!", factorial, 5, Number(120)},
        {"5.7!", factorial, 5.7, Number(120)},
        {"-0.5!", factorial, -0.5, Number(1)},
        {"-0.9!", factorial, -0.9, Number(1)},
        {"-0.0!", factorial, -0.0, Number(1)},
        {"20!", factorial, 20, calc_test::big("2432902008176640000")},
        {"-1!", factorial, -1, FAILS},
        {"-1.5!", factorial, -1.5, FAILS},
        {"inf!", factorial, INF, FAILS},
        {"-inf!", factorial, -INF, FAILS},
        {"nan!", factorial, NaN, FAILS},
        {"1559!", factorial, 1559, FAILS},
        {"1e300!", factorial, 1e300, FAILS},
        {"(10**400)!", factorial, N(pow10(400)), FAILS},
    };
    check(rows);
}

TEST(Functions, LargestFactorialHasExactly4300Digits) {
    // Truncation right at the limit: 1558.9 must become 1558, the largest argument accepted, since
    // rounding it to 1559 would fail.
    const calc::Result result = calc::factorial(1558.9);
    // An assertion that ends the test, because the lines below dereference the result and read it
    // as an integer.
    ASSERT_TRUE(result && result->is_integer());
    // If no text comes back, the empty string makes the size check fail without reading an absent
    // value.
    const std::string text = calc::number_to_text(*result).value_or("");
    EXPECT_EQ(text.size(), 4300u);
    EXPECT_EQ(text.substr(0, 30), "242485840116987585698754931653");
    mpz_class expected;
    // GMP's own factorial serves as an independent reference for the whole value; the text checks
    // above cover only the length and the first 30 digits.
    mpz_fac_ui(expected.get_mpz_t(), 1558);
    EXPECT_EQ(result->integer(), expected);
}

// The bound functions' unboxed path, which the evaluator takes for a double
// argument, gives exactly what they give for that double as a Number.
TEST(Functions, DoublePathAgreesWithNumbers) {
    // Covers both zeros, both infinities, NaN, a subnormal (1e-310) and values near the top of the
    // range. The negative ones take sqrt, log and ln outside their domains, so failures are
    // compared as well as values.
    const double arguments[] = {2.0,    -2.0, 0.0, -0.0, 1.0,  1e-310,         1e308,
                                -1e308, 1e22, 0.5, INF,  -INF, calc_test::NAN_};
    const calc::NameTable table = calc::function_bindings();
    for (const char* name : {"sin", "cos", "tan", "sqrt", "log", "ln"}) {
        const calc::Function& function = std::get<calc::Function>(*table.find(name));
        // Stops the test here, since the pointer is called in the loop below.
        ASSERT_NE(function.on_double, nullptr) << name;
        for (const double argument : arguments) {
            SCOPED_TRACE(std::string(name) + " of " + std::to_string(argument));
            const Number boxed[] = {Number(argument)};
            double unboxed = 0.0;
            // The return value says whether there is a result, and the double itself comes back
            // through the second argument, which counts only when ok is true.
            const bool ok = function.on_double(argument, unboxed);
            // Both paths must also fail together: for sqrt of -2.0, ok has to be false and apply
            // has to fail.
            EXPECT_TRUE(
                same_outcome(ok ? Outcome(unboxed) : Outcome(FAILS), function.apply(boxed)));
        }
    }
}

}  // namespace
