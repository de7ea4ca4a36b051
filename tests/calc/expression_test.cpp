// The expression language: what the calculator shows for typed texts, the
// token and grammar rules, name tables and compiled expressions.
#include "calc/expression.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/functions.h"
#include "calc_test_support.h"

namespace {

using calc::Number;
using calc::safe_eval;
using calc_test::check;
using calc_test::FAILS;
using calc_test::INF;
using calc_test::Names;
using calc_test::NaN;
using calc_test::Outcome;
using calc_test::plotter_bindings;
using calc_test::plotter_names;
using calc_test::pow10;
using calc_test::pow2;
using calc_test::same_outcome;
using calc_test::shown;
using calc_test::ten_to_the;
using calc_test::TextRow;
using calc_test::values;

const std::optional<std::string> ERROR;

// Texts as typed on the keypad, shown rounded to 10 places.
TEST(Shown, KeypadTexts) {
    struct ShownRow {
        std::string input;
        std::optional<std::string> shown;
    };
    const ShownRow rows[] = {
        {"2+3", "5"},
        {"7*6", "42"},
        {"4/2", "2.0"},
        {"10/4", "2.5"},
        {"0.1+0.2", "0.3"},
        {"1/3", "0.3333333333"},
        {"2/3", "0.6666666667"},
        {"1/3*3", "1.0"},
        {"2**100", "1267650600228229401496703205376"},
        {"2^10", "1024"},
        {"-2**2", "-4"},
        {"(-2)**2", "4"},
        {"2**3**2", "512"},
        {"2**-3**2", "0.001953125"},
        {"0**0", "1"},
        {"0**-1", ERROR},
        {"5//2", "2"},
        {"-7//2", "-4"},
        {"7.5//2", "3.0"},
        {"-7%3", "2"},
        {"7%-3", "-2"},
        {"-7.5%2", "0.5"},
        {"1/0", ERROR},
        {"05+3", ERROR},
        {"00+3", "3"},
        {"05.5", "5.5"},
        {"1e5", "100000.0"},
        {"2e", ERROR},
        {"2e+3", "2000.0"},
        {"e+3", "5.7182818285"},
        {"2pi", ERROR},
        {"2*pi", "6.2831853072"},
        {"pi", "3.1415926536"},
        {"(2)(3)", ERROR},
        {"()", ERROR},
        {"--5", "5"},
        {"1e308*10", "inf"},
        {"1e308*10-1e308*10", "nan"},
        {"inf", ERROR},
        {"1e400", "inf"},
        {"10.0**400", ERROR},
        {"10**400*1.0", ERROR},
        {"10**400/10**399", "10.0"},
        {"1e16", "1e+16"},
        {"1e16+1", "1e+16"},
        {"1e15", "1000000000000000.0"},
        {"0.00001", "1e-05"},
        {"-1e-12", "-0.0"},
        {"0/-5", "-0.0"},
        {"1/2048", "0.0004882812"},
        {"3/2048", "0.0014648438"},
        {"5e-11", "1e-10"},
        {"0x1F", "31"},
        {"1_000", "1000"},
        {"2j", ERROR},
        {"PI", ERROR},
        {"", ERROR},
        {" 3 + 4", "7"},
        // Results past the text limit fail only when shown.
        {"10**4299", ten_to_the(4299)},
        {"10**4300", ERROR},
        {"10**4300//10", ten_to_the(4299)},
        {"-8**(1/3)", "-2.0"},
        {"(-2)**0.5", ERROR},
        {"(-8)**(1/3)", ERROR},
    };
    for (const ShownRow& row : rows) {
        SCOPED_TRACE(row.input.substr(0, 40));
        EXPECT_EQ(shown(row.input), row.shown);
    }
}

// Precedence, associativity and signs, checked on the unrounded value and kind.
TEST(Grammar, PrecedenceAndAssociativity) {
    const TextRow rows[] = {
        {"8-3-2", Number(3)},
        {"8/4/2", Number(1.0)},
        {"7//2*2", Number(6)},
        {"7*2//4", Number(3)},
        {"2+3*4", Number(14)},
        {"(2+3)*4", Number(20)},
        {"2*3**2", Number(18)},
        {"10-2**3", Number(2)},
        // "**" binds tighter than a sign on its left, and its right operand may
        // carry signs.
        {"-2**2", Number(-4)},
        {"-(2)**2", Number(-4)},
        {"-2**-2", Number(-0.25)},
        {"2**-1", Number(0.5)},
        {"2 ** - 3", Number(0.125)},
        {"2**+3", Number(8)},
        {"2**2**-1", Number(1.4142135623730951)},
        {"2**3**2", Number(512)},
        {"2^3^2", Number(512)},
        {"(2**3)**2", Number(64)},
        // A sign binds tighter than "*", "/", "//" and "%".
        {"-3%5", Number(2)},
        {"-7//2", Number(-4)},
        {"2*-3", Number(-6)},
        {"2*+3", Number(6)},
        {"2---3", Number(-1)},
        {"--5", Number(5)},
        {"+5", Number(5)},
        {"-+-5", Number(5)},
        {"-0", Number(0)},
        {"-0.0", Number(-0.0)},
        {"+-0.0", Number(-0.0)},
        {"--0.0", Number(0.0)},
        {"1+1.0", Number(2.0)},
        {"10**400//10**399", Number(10)},
        {"pi", Number(3.141592653589793)},
        {"e", Number(2.718281828459045)},
        {"e+3", Number(2.718281828459045 + 3)},
        {"1e308*10-1e308*10", NaN},
        // Grammar faults.
        {"(2)(3)", FAILS},
        {"2(3)", FAILS},
        {"2 3", FAILS},
        {"2 pi", FAILS},
        {"()", FAILS},
        {"(1", FAILS},
        {"1)", FAILS},
        {"((1)", FAILS},
        {"(1))", FAILS},
        {"1,2", FAILS},
        {"(1,)", FAILS},
        {"(1,2)", FAILS},
        {",1", FAILS},
        {"1+", FAILS},
        {"2*", FAILS},
        {"*2", FAILS},
        {"%2", FAILS},
        {"+", FAILS},
        {"-", FAILS},
        {"2**", FAILS},
        {"**2", FAILS},
    };
    check(rows);
}

TEST(Tokens, NumberLiterals) {
    const TextRow rows[] = {
        // Underscores only between digits, or right after a prefix.
        {"1_000_000", Number(1000000)},
        {"1_000.5", Number(1000.5)},
        {"1_0.0_1", Number(10.01)},
        {".5_5", Number(0.55)},
        {"1e1_0", Number(1e10)},
        {"0x_1f", Number(31)},
        {"0x1_f", Number(31)},
        {"0b_1", Number(1)},
        {"0_0", Number(0)},
        {"1__000", FAILS},
        {"1000_", FAILS},
        {"_1000", FAILS},
        {"1_.5", FAILS},
        {"1._5", FAILS},
        {"1_e5", FAILS},
        {"1e_5", FAILS},
        {"1e+_5", FAILS},
        {"1e5_", FAILS},
        {"0x__1f", FAILS},
        {"0x1f_", FAILS},
        {"0_5", FAILS},
        // Prefixed integers, either case, no length limit.
        {"0x1F", Number(31)},
        {"0X1f", Number(31)},
        {"0xff", Number(255)},
        {"0x1e5", Number(485)},
        {"0b101", Number(5)},
        {"0B101", Number(5)},
        {"0o17", Number(15)},
        {"0O17", Number(15)},
        {"-0x10", Number(-16)},
        {"0xFFFFFFFFFFFFFFFFFFFF", Number(pow2(80) - 1)},
        {"0x" + std::string(4000, 'f'), Number(pow2(16000) - 1)},
        {"0x", FAILS},
        {"0b", FAILS},
        {"0o", FAILS},
        {"0x_", FAILS},
        {"0b2", FAILS},
        {"0b12", FAILS},
        {"0o8", FAILS},
        {"0o18", FAILS},
        {"0xg", FAILS},
        {"0x1g", FAILS},
        {"0x1.5", FAILS},
        {"0b1e5", FAILS},
        {"00x1", FAILS},
        // Leading zeros: never in a decimal integer, anywhere in a fraction.
        {"0", Number(0)},
        {"00", Number(0)},
        {"000", Number(0)},
        {"05", FAILS},
        {"007", FAILS},
        {"05.5", Number(5.5)},
        {"007e1", Number(70.0)},
        {"05e1", Number(50.0)},
        {"0.05", Number(0.05)},
        {"00.0", Number(0.0)},
        // Fractions and exponents.
        {"5.", Number(5.0)},
        {".5", Number(0.5)},
        {"5.e3", Number(5000.0)},
        {"1.5E-3", Number(0.0015)},
        {"1E5", Number(100000.0)},
        {"2E-0", Number(2.0)},
        {".", FAILS},
        {".e3", FAILS},
        {"2e", FAILS},
        {"2e+", FAILS},
        {"2.e", FAILS},
        {"1.5.2", FAILS},
        {"1..2", FAILS},
        // Reading is correctly rounded over the whole range, without failing.
        {"1e400", Number(INF)},
        {"-1e400", Number(-INF)},
        {"1.7976931348623158e308", Number(DBL_MAX)},
        {"1.7976931348623159e308", Number(INF)},
        {"1e-310", Number(1e-310)},
        {"5e-324", Number(5e-324)},
        {"2.4703282292062327e-324", Number(0.0)},
        {"2.4703282292062328e-324", Number(5e-324)},
        {"1e-400", Number(0.0)},
        {"-1e-400", Number(-0.0)},
        {"1e99999999999999999999", Number(INF)},
        {"1e-99999999999999999999", Number(0.0)},
        {"0e99999999999999999999", Number(0.0)},
        {ten_to_the(400) + "e-400", Number(1.0)},
        // Leading zeros leave the exponent as it is.
        {std::string(200, '0') + "1e-330", Number(0.0)},
        {std::string(200, '0') + "5e400", Number(INF)},
        {std::string(400, '0') + "1e-330", Number(0.0)},
        {"0." + std::string(400, '0') + "1e50", Number(0.0)},
        // A literal may not run into a letter, a digit or "_".
        {"2pi", FAILS},
        {"2x", FAILS},
        {"2_", FAILS},
        {"2.5x", FAILS},
        {"1e5e", FAILS},
        {"2e5x", FAILS},
        {"0x1fz", FAILS},
        // Imaginary literals are not part of the language.
        {"2j", FAILS},
        {"2J", FAILS},
        {"1.5j", FAILS},
        {"1e3j", FAILS},
        {".5j", FAILS},
        {"1j+1", FAILS},
    };
    check(rows);
}

TEST(Tokens, DecimalIntegerLiteralLength) {
    const std::string digits_4300 = ten_to_the(4299);
    EXPECT_TRUE(same_outcome(safe_eval(digits_4300), Number(pow10(4299))));
    EXPECT_TRUE(same_outcome(safe_eval("-" + digits_4300), Number(-pow10(4299))));
    EXPECT_TRUE(same_outcome(safe_eval(digits_4300 + "0"), FAILS));
    EXPECT_TRUE(same_outcome(safe_eval(std::string(5000, '0')), Number(0)));
    // Underscores are not digits.
    std::string separated = "1";
    for (int i = 0; i < 4299; ++i) separated += "_0";
    EXPECT_TRUE(same_outcome(safe_eval(separated), Number(pow10(4299))));
    EXPECT_TRUE(same_outcome(safe_eval(separated + "_0"), FAILS));
    // Fractions have no length limit and are still read exactly.
    EXPECT_TRUE(same_outcome(safe_eval(digits_4300 + "0.0"), Number(INF)));
    EXPECT_TRUE(same_outcome(safe_eval("0." + std::string(5000, '0') + "1e5000"), Number(0.1)));
}

TEST(Tokens, OperatorsAndCharacters) {
    const TextRow rows[] = {
        {"2^10", Number(1024)},
        {"2^-1", Number(0.5)},
        {"2//3", Number(0)},
        {"2^^3", FAILS},
        {"2^*3", FAILS},
        {"2*^3", FAILS},
        // The longest operator is taken, and blanks split operators.
        {"2***3", FAILS},
        {"2* *3", FAILS},
        {"2/ /3", FAILS},
        {"2///3", FAILS},
        {"2%%3", FAILS},
        // Only blanks and tabs are white space.
        {" 3 + 4", Number(7)},
        {"\t3\t+\t4\t", Number(7)},
        {"  \t 7 \t  ", Number(7)},
        {" ", FAILS},
        {"\t", FAILS},
        {"3\n+4", FAILS},
        {"3+4\n", FAILS},
        {"\n", FAILS},
        {"3\r", FAILS},
        {"3\v", FAILS},
        {"3\f", FAILS},
        {"3\xc2\xa0+4", FAILS},      // no-break space
        {"3\xe3\x80\x80+4", FAILS},  // ideographic space
        {"3\xef\xbb\xbf", FAILS},    // byte order mark
        // Nothing else belongs to the language.
        {"1=1", FAILS},
        {"1==1", FAILS},
        {"1<2", FAILS},
        {"1<<2", FAILS},
        {"1&1", FAILS},
        {"1|1", FAILS},
        {"~1", FAILS},
        {"!1", FAILS},
        {"'1'", FAILS},
        {"\"1\"", FAILS},
        {"[1]", FAILS},
        {"{1}", FAILS},
        {"#1", FAILS},
        {"1#", FAILS},
        {"1;", FAILS},
        {"1:2", FAILS},
        {"$1", FAILS},
        {"1\\", FAILS},
        {"pi.real", FAILS},
        {"not 1", FAILS},
        {"1 if 1 else 2", FAILS},
        {"\xd9\xa3", FAILS},      // an Arabic-Indic digit
        {"\xef\xbc\x91", FAILS},  // a full-width digit
        {"\xcf\x80", FAILS},      // a Greek pi
    };
    check(rows);
}

TEST(Names, StandardBindings) {
    const TextRow rows[] = {
        {"pi", Number(3.141592653589793)},
        {"e", Number(2.718281828459045)},
        {"inf", FAILS},
        {"nan", FAILS},
        {"PI", FAILS},
        {"Pi", FAILS},
        {"E", FAILS},
        {"pie", FAILS},
        {"pi_", FAILS},
        {"_", FAILS},
        {"x", FAILS},
        // With the standard bindings alone every call fails.
        {"pi(2)", FAILS},
        {"e(1)", FAILS},
        {"sin(1)", FAILS},
        {"abs(1)", FAILS},
    };
    check(rows);
}

TEST(Names, ExtraBindingsReplaceStandardOnes) {
    const Names names =
        values({{"pi", Number(3)}, {"y", Number(pow10(400))}, {"_Under_score9", Number(0.5)}});
    const TextRow rows[] = {
        {"pi", Number(3)},  // replaced
        {"pi*2", Number(6)},
        {"e", Number(2.718281828459045)},  // kept
        {"y//10**399", Number(10)},
        {"Y", FAILS},  // names are case-sensitive
        {"_Under_score9*2", Number(1.0)},
        {"2_Under_score9", FAILS},
    };
    check(rows, names);

    calc::NameTable table;
    table.set("z", Number(1));
    table.set("z", Number(2.5));
    EXPECT_TRUE(same_outcome(safe_eval("z", table), Number(2.5)));
}

// Parentheses, those of calls included, nest at most 200 deep.
TEST(Grammar, NestingLimit) {
    auto nested = [](int depth, std::string_view inner) {
        return std::string(depth, '(') + std::string(inner) + std::string(depth, ')');
    };
    EXPECT_TRUE(same_outcome(safe_eval(nested(200, "1")), Number(1)));
    EXPECT_TRUE(same_outcome(safe_eval(nested(201, "1")), FAILS));
    EXPECT_TRUE(same_outcome(safe_eval(nested(200, "-1") + "**2"), Number(1)));

    const calc::NameTable plotter = plotter_bindings(Number(2.0));
    EXPECT_TRUE(same_outcome(safe_eval(nested(199, "sin(0)"), plotter), Number(0.0)));
    EXPECT_TRUE(same_outcome(safe_eval(nested(200, "sin(0)"), plotter), FAILS));
    std::string calls;
    for (int i = 0; i < 200; ++i) calls += "sin(";
    EXPECT_TRUE(same_outcome(safe_eval(calls + "0" + std::string(200, ')'), plotter), Number(0.0)));
    EXPECT_TRUE(
        same_outcome(safe_eval("sin(" + calls + "0" + std::string(201, ')'), plotter), FAILS));

    // Depth is about nesting, not about how many groups a text has.
    std::string many = "(1)";
    for (int i = 0; i < 999; ++i) many += "+(1)";
    EXPECT_TRUE(same_outcome(safe_eval(many), Number(1000)));
    // Nor about how many calls: 0 times each, so x is left.
    std::string calls_side_by_side = "x";
    for (int i = 0; i < 250; ++i) calls_side_by_side += "+0*sin(x)+0*ln(x,2)";
    EXPECT_TRUE(same_outcome(safe_eval(calls_side_by_side, plotter), Number(2.0)));
}

// The plotter binds x and six functions; x is 2.0 here.
TEST(Plotter, Bindings) {
    const double sin2 = 0.9092974268256817;
    const TextRow rows[] = {
        {"x", Number(2.0)},
        {"sin(x)", Number(sin2)},
        {"sin (x)", Number(sin2)},
        {"sin(x,)", Number(sin2)},
        {"sin\t( x , )", Number(sin2)},
        {"sin((x))", Number(sin2)},
        {"ln(8,2)", Number(3.0)},
        {"ln(8,2,)", Number(3.0)},
        {"ln(1000,10)", Number(2.9999999999999996)},
        {"ln(x, x)", Number(1.0)},
        {"log(1000)", Number(3.0)},
        {"log(10**400)", Number(400.0)},
        {"ln(10**400)", Number(921.0340371976182)},
        {"sqrt(-0.0)", Number(-0.0)},
        {"sqrt(x*8)", Number(4.0)},
        {"x^2", Number(4.0)},
        {"-x**2", Number(-4.0)},
        {"sin(x)*x^2", Number(sin2 * 4.0)},
        {"1/x", Number(0.5)},
        {"cos(pi)", Number(-1.0)},
        {"tan(0)", Number(0.0)},
        {"sin(sin(x))", Number(0.7890723435728884)},
        // Function names only name calls; calls need the right argument count.
        {"sin", FAILS},
        {"sin+1", FAILS},
        {"sin()", FAILS},
        {"sin(x,x)", FAILS},
        {"sin(,)", FAILS},
        {"sin(,x)", FAILS},
        {"sin(x,,)", FAILS},
        {"sin(x", FAILS},
        {"sin x", FAILS},
        {"Sin(x)", FAILS},
        {"(sin)(x)", FAILS},
        {"sin(x)(2)", FAILS},
        {"x(2)", FAILS},
        {"pi(2)", FAILS},
        {"ln()", FAILS},
        {"ln(1,2,3)", FAILS},
        // Domain failures.
        {"ln(2,1)", FAILS},
        {"ln(0)", FAILS},
        {"ln(0-0.5)", FAILS},
        {"ln(x-2.5)", FAILS},
        {"log(0-0.5)", FAILS},
        {"sqrt(-1)", FAILS},
        {"sqrt(10**400)", FAILS},
        {"log(-1)", FAILS},
        {"sin(1e400)", FAILS},
    };
    check(rows, plotter_names(Number(2.0)));
}

// Operands and arguments are evaluated left to right, and the first failure
// ends the evaluation: nothing after it runs. The one exception, invisible with
// functions that have no side effects: a chain of powers runs from its last
// primary, so that it never holds all of its primaries at once.
TEST(Evaluation, LeftToRightAndStopsAtFirstFailure) {
    std::vector<long> calls;
    calc::Function record{1, 1, [&calls](std::span<const Number> args) -> calc::Result {
                              calls.push_back(args[0].integer().get_si());
                              return args[0];
                          }};
    calc::Function pair{2, 2, [](std::span<const Number> args) -> calc::Result {
                            return calc::add(args[0], args[1]);
                        }};
    calc::Function refuse{
        1, 1, [](std::span<const Number>) -> calc::Result { return calc::EvalError{}; }};
    const calc::NameTable names{{"f", record}, {"g", pair}, {"fail", refuse}};

    struct OrderRow {
        std::string input;
        Outcome expected;
        std::vector<long> calls;
    };
    const OrderRow rows[] = {
        {"f(1)+f(2)*f(3)", Number(7), {1, 2, 3}},
        {"f(1)**f(2)**f(3)", Number(1), {3, 2, 1}},
        {"f(2)**-f(3)**f(1)+f(4)", Number(4.125), {1, 3, 2, 4}},
        {"f(f(1)+f(2))", Number(3), {1, 2, 3}},
        {"g(f(1), f(2))", Number(3), {1, 2}},
        {"f(1)//0+f(2)", FAILS, {1}},
        {"f(1)+fail(f(2))+f(3)", FAILS, {1, 2}},
    };
    for (const OrderRow& row : rows) {
        SCOPED_TRACE(row.input);
        calls.clear();
        EXPECT_TRUE(same_outcome(safe_eval(row.input, names), row.expected));
        EXPECT_EQ(calls, row.calls);
    }
}

// Parse once, evaluate many times: each evaluation must leave the compiled
// program as it was, constants included.
TEST(Compiled, EvaluatesRepeatedlyWithDifferentBindings) {
    const std::optional<calc::Expression> scaled = calc::Expression::compile("x*10**30 - 1");
    ASSERT_TRUE(scaled);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(same_outcome(scaled->evaluate({{"x", Number(1)}}), Number(pow10(30) - 1)));
        EXPECT_TRUE(
            same_outcome(scaled->evaluate({{"x", Number(pow10(400))}}), Number(pow10(430) - 1)));
        EXPECT_TRUE(same_outcome(scaled->evaluate({{"x", Number(0.5)}}), Number(5e29 - 1)));
    }
    // Names are looked up when evaluating, not when compiling.
    EXPECT_TRUE(same_outcome(scaled->evaluate(), FAILS));
    const calc::Expression copy = *scaled;
    EXPECT_TRUE(same_outcome(copy.evaluate({{"x", Number(2)}}), Number(2 * pow10(30) - 1)));

    EXPECT_FALSE(calc::Expression::compile("x +"));
    EXPECT_FALSE(calc::Expression::compile("2pi"));
    EXPECT_TRUE(calc::Expression::compile("no_such_name"));
}

// What the plotter does: one compiled text, many values of x, with what does
// not depend on x computed once. The results must match evaluating the text
// afresh for each value, failures included, for doubles and integers alike.
TEST(Compiled, AgreesWithSafeEvalAcrossAPlot) {
    const char* texts[] = {"sin(x)*x^2", "1/x", "sqrt(x)", "x**3-2*x+1", "ln(x, 2)", "-x**2",
                           "x//0.5+x%0.5", "10**x", "log(x)", "cos(x)/tan(x)", "7", "x", "-(x)",
                           "2**x**2", "x**2**-1", "pi*x+e",
                           // Parts without x that fail, so every sample fails.
                           "1/0+x", "x+ln(2,1)", "sqrt(-1)*0+x", "(-8)**(1/3)*x", "x*10**400*1.0",
                           // Parts without x that are integers, large or not, meeting x.
                           "10**400*x", "10**400+x", "x+2**100", "(2**53+1)*x", "ln(10**400, x)",
                           "log(10**400)*x", "x**(10**20)", "(3**200%7**50+x)*(5**40//3**30-x)",
                           "x-(-x)**0.5", "sin(2)**x**ln(3)", "x%(10**30)", "(10**30)//x", "--x",
                           "2**-x", "x**-2", "1e308*10*x", "(1e308*10-1e308*10)+x"};
    std::vector<Number> xs;
    for (int i = 0; i <= 40; ++i) xs.emplace_back(-10.0 + 20.0 * i / 40);
    for (int i : {-3, 0, 1, 2, 7}) xs.emplace_back(i);
    xs.emplace_back(pow10(30));
    xs.emplace_back(-0.0);
    xs.emplace_back(INF);
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::optional<calc::Expression> compiled = calc::Expression::compile(text);
        ASSERT_TRUE(compiled);
        const std::vector<calc::Result> samples =
            compiled->evaluate_for_each(plotter_bindings(Number(0.0)), "x", xs);
        ASSERT_EQ(samples.size(), xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const calc::NameTable names = plotter_bindings(xs[i]);
            EXPECT_TRUE(same_outcome(samples[i], safe_eval(text, names)))
                << ::testing::PrintToString(xs[i]);
        }
    }
}

// What does not depend on x is computed once per plot, calls included; a
// failure there fails every sample without running any of them.
TEST(Compiled, PartsWithoutTheVariableRunOncePerPlot) {
    int calls = 0;
    calc::NameTable names = calc::function_bindings();
    names.set("f", calc::Function{1, 1, [&calls](std::span<const Number> args) -> calc::Result {
                                      ++calls;
                                      return args[0];
                                  }});
    std::vector<Number> xs;
    for (int i = 0; i < 401; ++i) xs.emplace_back(i * 0.25);

    const std::optional<calc::Expression> mixed =
        calc::Expression::compile("f(2)*x + f(3)**f(x) - ln(f(8), f(2))");
    const std::vector<calc::Result> ys = mixed->evaluate_for_each(names, "x", xs);
    EXPECT_EQ(calls, 4 + 401);
    EXPECT_TRUE(same_outcome(ys[4], Number(2.0 + 3.0 - 3.0)));

    calls = 0;
    const std::optional<calc::Expression> failing = calc::Expression::compile("f(x) + f(1)//0");
    for (const calc::Result& y : failing->evaluate_for_each(names, "x", xs)) EXPECT_FALSE(y);
    EXPECT_EQ(calls, 1);
}

// A text so long that 401 passes over what depends on x would freeze the
// window fails as a whole plot, while each sample alone evaluates; the plot
// says that the work ran out, and from which sample.
TEST(Compiled, PlotWorkIsBounded) {
    std::string sum;
    while (sum.size() < (std::size_t{1} << 20)) sum += "x+";
    sum += "x";
    const std::optional<calc::Expression> compiled = calc::Expression::compile(sum);
    EXPECT_TRUE(compiled->evaluate({{"x", Number(1)}}));
    std::vector<Number> xs(401, Number(1.0));
    const calc::Expression::Samples all = compiled->evaluate_samples({}, "x", xs);
    EXPECT_EQ(all.out_of_work_from, 0u);
    for (const calc::Result& y : all.results) EXPECT_FALSE(y);
    // Fewer samples of the same text fit.
    const Number few[] = {Number(1.0), Number(2)};
    const calc::Expression::Samples ys = compiled->evaluate_samples({}, "x", few);
    EXPECT_EQ(ys.out_of_work_from, 2u);
    EXPECT_TRUE(same_outcome(ys.results[1], Number(static_cast<int>(sum.size() / 2 + 1) * 2)));

    // Integer work on x in every sample: the samples before the index are
    // exactly their own evaluations, every one from it on fails.
    std::string heavy;
    for (int i = 0; i < 40; ++i) heavy += "(x+3**80000)%3**26400+";
    heavy += "0";
    const std::optional<calc::Expression> costly = calc::Expression::compile(heavy);
    std::vector<Number> integers;
    for (int i = 0; i < 401; ++i) integers.emplace_back(i);
    const calc::Expression::Samples part = costly->evaluate_samples({}, "x", integers);
    ASSERT_GT(part.out_of_work_from, 0u);
    ASSERT_LT(part.out_of_work_from, integers.size());
    for (std::size_t i = 0; i < integers.size(); ++i) {
        if (i < part.out_of_work_from) {
            if (i % 10 == 0 || i + 1 == part.out_of_work_from) {
                EXPECT_TRUE(same_outcome(part.results[i], costly->evaluate({{"x", integers[i]}})));
            }
        } else {
            EXPECT_FALSE(part.results[i]) << i;
        }
    }
}

TEST(Compiled, EachValueOfAnUnboundNameFails) {
    // "y" is bound nowhere, so every sample fails; the variable itself needs no binding.
    const std::optional<calc::Expression> compiled = calc::Expression::compile("x+y");
    ASSERT_TRUE(compiled);
    const Number xs[] = {Number(1.0), Number(2)};
    for (const calc::Result& sample : compiled->evaluate_for_each({}, "x", xs)) {
        EXPECT_FALSE(sample);
    }
    const std::optional<calc::Expression> x_only = calc::Expression::compile("x*2");
    const std::vector<calc::Result> doubled = x_only->evaluate_for_each({}, "x", xs);
    EXPECT_TRUE(same_outcome(doubled[0], Number(2.0)));
    EXPECT_TRUE(same_outcome(doubled[1], Number(4)));
}

}  // namespace
