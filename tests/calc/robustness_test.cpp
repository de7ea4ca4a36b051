// Hostile and huge input: every text gives the right Number or EvalError,
// without crashing, exhausting the stack or allocating without bound. Speed is
// the benchmarks' business; these check the outcome.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calc/expression.h"
#include "calc/formatting.h"
#include "calc/functions.h"
#include "calc_test_support.h"

namespace {

using calc::Number;
using calc::safe_eval;
using calc_test::FAILS;
using calc_test::pow10;
using calc_test::same_outcome;

std::string repeat(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(Robustness, DeepParenthesesFail) {
    EXPECT_TRUE(same_outcome(safe_eval(std::string(100000, '(')), FAILS));
    EXPECT_TRUE(same_outcome(safe_eval(std::string(100000, ')')), FAILS));
    EXPECT_TRUE(
        same_outcome(safe_eval(std::string(100000, '(') + "1" + std::string(100000, ')')), FAILS));
    const calc::NameTable plotter = calc_test::plotter_bindings(Number(1.0));
    EXPECT_TRUE(same_outcome(safe_eval(repeat("sin(", 100000) + "x", plotter), FAILS));
}

// Long chains of signs and powers are valid and read without recursion.
TEST(Robustness, LongSignAndPowerChains) {
    EXPECT_TRUE(same_outcome(safe_eval(std::string(100000, '-') + "1"), Number(1)));
    EXPECT_TRUE(same_outcome(safe_eval(std::string(99999, '-') + "1"), Number(-1)));
    EXPECT_TRUE(same_outcome(safe_eval(std::string(100001, '-') + "0.0"), Number(-0.0)));
    EXPECT_TRUE(same_outcome(safe_eval(repeat("+-", 50001) + "7"), Number(-7)));
    EXPECT_TRUE(same_outcome(safe_eval("2*" + std::string(100000, '-') + "3"), Number(6)));
    EXPECT_TRUE(same_outcome(safe_eval(repeat("1**", 10000) + "1"), Number(1)));

    // 2**2**2**2**2 already has 65537 bits; one more level is beyond any bound.
    EXPECT_TRUE(same_outcome(safe_eval(repeat("2**", 10000) + "2"), FAILS));
    EXPECT_TRUE(same_outcome(safe_eval(repeat("2^", 10000) + "2"), FAILS));

    // 2**-(2**-(...)): every level lies between 0.5 and 1.
    const calc::Result tower = safe_eval(repeat("2**-", 10000) + "1");
    ASSERT_TRUE(tower && tower->is_double());
    EXPECT_GT(tower->real(), 0.5);
    EXPECT_LT(tower->real(), 1.0);
}

// Between two operands, only blanks, operators, a point, digits and an
// exponent's "e" make sense; every other byte, from NUL to 0xFF, fails.
TEST(Robustness, EveryByteBetweenTwoOperands) {
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        SCOPED_TRACE(byte);
        const std::string text = std::string("1") + c + "+2";
        calc::Result expected = FAILS;
        if (c == ' ' || c == '\t' || c == '+') expected = Number(3);
        if (c == '-') expected = Number(-1);
        if (c == '*' || c == '^' || c == '%') expected = Number(c == '*' ? 2 : 1);
        if (c == '/') expected = Number(0.5);
        if (c == '.') expected = Number(3.0);
        if (c == 'e' || c == 'E') expected = Number(100.0);
        if (c >= '0' && c <= '9') expected = Number(10 + (c - '0') + 2);
        EXPECT_TRUE(same_outcome(safe_eval(text), expected));
    }
}

TEST(Robustness, ControlBytesAndInvalidUtf8Fail) {
    const std::string_view texts[] = {
        std::string_view("\0", 1),
        std::string_view("1\0", 2),
        std::string_view("1\0+1", 4),
        std::string_view("pi\0", 3),
        "\x01",
        "1\x1b",
        "\x7f",
        "\xff",
        "1+\x80",
        "\xc3\x28",          // a broken two-byte sequence
        "\xe2\x82",          // truncated
        "\xed\xa0\x80",      // an encoded surrogate
        "\xf4\x90\x80\x80",  // beyond U+10FFFF
        "\xc0\xb1",          // an overlong "1"
    };
    for (std::string_view text : texts) {
        SCOPED_TRACE(::testing::PrintToString(std::string(text)));
        EXPECT_TRUE(same_outcome(safe_eval(text), FAILS));
    }
}

// Checks that hold whatever a text gives, made on the way by independent paths:
// the plotter's evaluation for several values of x at once agrees with one
// evaluation per value, and a result's text reads back as the same Number.
void expect_consistent(const std::string& text) {
    SCOPED_TRACE(::testing::PrintToString(text));
    const Number xs[] = {Number(-2.0), Number(0.0), Number(-0.0),
                         Number(0.5),  Number(3),   Number(calc_test::NAN_)};
    const std::optional<calc::Expression> compiled = calc::Expression::compile(text);
    if (!compiled) {
        EXPECT_FALSE(safe_eval(text));
        return;
    }
    const std::vector<calc::Result> together =
        compiled->evaluate_for_each(calc::function_bindings(), "x", xs);
    ASSERT_EQ(together.size(), std::size(xs));
    for (std::size_t i = 0; i < std::size(xs); ++i) {
        const calc::Result alone = safe_eval(text, calc_test::plotter_bindings(xs[i]));
        EXPECT_TRUE(same_outcome(together[i], alone)) << "x = " << ::testing::PrintToString(xs[i]);
        if (!alone) continue;
        const bool has_text = alone->is_integer() || std::isfinite(alone->real());
        if (const std::optional<std::string> shown = calc::number_to_text(*alone);
            shown && has_text) {
            EXPECT_TRUE(same_outcome(safe_eval(*shown), *alone)) << *shown;
        }
    }
}

TEST(Robustness, RandomBytes) {
    const std::string alphabet =
        "0123456789+-*/%^().,_ \teEjJxXbBoOabcfinpsqrtlg\n\x01\x80\xc3\xff";
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 4000; ++i) {
        std::string text(1 + random() % 16, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        expect_consistent(text);
    }
}

// Texts made of whole tokens reach deeper into the grammar than random bytes.
TEST(Robustness, RandomTokenSequences) {
    const char* tokens[] = {"2",     "0",    "7.5",   "1e5", "0x1f", "1_0", ".5",   "10**400",
                            "-",     "+",    "*",     "/",   "//",   "%",   "**",   "^",
                            "(",     ")",    ",",     "x",   "pi",   "e",   "sin(", "ln(",
                            "sqrt(", "log(", "1e308", "0.0", " ",    "inf", "2j",   "1e-320"};
    std::mt19937_64 random(4300);
    for (int i = 0; i < 4000; ++i) {
        std::string text;
        const int count = 1 + static_cast<int>(random() % 12);
        for (int k = 0; k < count; ++k) text += tokens[random() % std::size(tokens)];
        expect_consistent(text);
    }
}

TEST(Robustness, OneMegabyteTexts) {
    constexpr std::size_t MEGABYTE = std::size_t{1} << 20;
    EXPECT_TRUE(same_outcome(safe_eval(repeat("1+", MEGABYTE / 2) + "1"),
                             Number(static_cast<int>(MEGABYTE / 2 + 1))));
    EXPECT_TRUE(same_outcome(safe_eval(std::string(MEGABYTE, '0')), Number(0)));
    EXPECT_TRUE(same_outcome(safe_eval(std::string(MEGABYTE, '1')), FAILS));
    EXPECT_TRUE(same_outcome(safe_eval(std::string(MEGABYTE, '(')), FAILS));
    EXPECT_TRUE(same_outcome(safe_eval("0." + std::string(MEGABYTE, '3')), Number(1.0 / 3.0)));
    EXPECT_TRUE(same_outcome(safe_eval(repeat("(1)*", MEGABYTE / 4) + "1"), Number(1)));

    // v0+v1+v2+...: a hundred thousand distinct names, none of them bound.
    std::string names;
    for (std::size_t i = 0; names.size() < MEGABYTE; ++i) {
        names += 'v';
        names += std::to_string(i);
        names += '+';
    }
    names += "v";
    ASSERT_TRUE(calc::Expression::compile(names));
    EXPECT_TRUE(same_outcome(safe_eval(names), FAILS));

    std::mt19937_64 random(1);
    std::string noise(MEGABYTE, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    EXPECT_TRUE(same_outcome(safe_eval(noise), FAILS));
}

// Integer results are sized before they are computed, through the text too.
TEST(Robustness, HugeIntegersFailEarly) {
    const char* texts[] = {"9**9**9",    "10**10**10",    "(10**4000)**(10**4000)",
                           "2**(2**40)", "-(2**(2**40))", "(2**(2**40))//2**(2**40)"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(same_outcome(safe_eval(text), FAILS));
    }
}

// Everything up to the text limit stays exact, however it is reached.
TEST(Robustness, ResultsWithinTheTextLimitStayExact) {
    EXPECT_TRUE(same_outcome(safe_eval("2**20000//2**19990"), Number(1024)));
    EXPECT_TRUE(same_outcome(safe_eval("2**100000//2**99990"), Number(1024)));
    EXPECT_TRUE(same_outcome(safe_eval("1**(10**100)"), Number(1)));
    EXPECT_TRUE(same_outcome(safe_eval("(-1)**(10**100+1)"), Number(-1)));
    EXPECT_TRUE(same_outcome(safe_eval("0**(10**100)"), Number(0)));
    // Many large terms, each within the limit, and a sum that is too.
    EXPECT_TRUE(
        same_outcome(safe_eval(repeat("10**4000+", 5000) + "0"), Number(5000 * pow10(4000))));
    EXPECT_TRUE(same_outcome(safe_eval(repeat("10**4299//10**4299+", 2000) + "0"), Number(2000)));
    // Eighteen thousand additions to a 4300-digit integer are a few milliseconds of work.
    EXPECT_TRUE(
        same_outcome(safe_eval("10**4299" + repeat("+1", 18683)), Number(pow10(4299) + 18683)));
}

// The bound on one evaluation's integer work weighs each operation by its
// size: 677 times 3**80000%3**26400 (some 240 ms of work) fit, and texts a few
// percent on either side of the bound pass or fail.
TEST(Robustness, IntegerWorkBoundOnBothSides) {
    const std::string piece = "3**80000%3**26400+";  // each term is 0
    EXPECT_TRUE(same_outcome(safe_eval(repeat(piece, 640) + "0"), Number(0)));
    EXPECT_TRUE(same_outcome(safe_eval(repeat(piece, 720) + "0"), FAILS));
    // Products of 2150-digit integers, each result within 4300 digits.
    mpz_class product;
    mpz_ui_pow_ui(product.get_mpz_t(), 7, 5080);
    EXPECT_TRUE(
        same_outcome(safe_eval(repeat("7**2540*7**2540+", 2000) + "0"), Number(2000 * product)));
}

// Each operation's charge, from below as well: a text some 10% under the
// bound passes with its exact value, one some 10% over fails. A charge that
// is too low lets the second run on; one too high fails the first.
TEST(Robustness, IntegerWorkBoundReachedByEachOperation) {
    mpz_class a;
    mpz_ui_pow_ui(a.get_mpz_t(), 3, 330000);  // 8172 limbs
    // Under 128 KiB, so that a sanitizer's allocator keeps it in its pools.
    const mpz_class b = calc_test::pow2(1000000);  // 15626 limbs
    const mpz_class c = calc_test::pow2(1048575);  // the largest power of two that can be
    calc::NameTable names = calc::function_bindings();
    names.set("a", Number(a));
    names.set("b", Number(b));
    names.set("c", Number(c));
    mpz_class quotient, remainder;
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), c.get_mpz_t(), a.get_mpz_t());
    struct Row {
        const char* piece;  // repeated, then "0"
        std::size_t fits;
        Number value;  // of `fits` pieces
        std::size_t fails;
    };
    const Row rows[] = {
        {"(b-b)+", 41000, Number(0), 50000},
        {"-b+", 20500, Number(-20500 * b), 25000},
        {"a*a+", 98, Number(98 * a * a), 120},
        {"a/a+", 13000, Number(13000.0), 16000},
        {"c//a+", 54, Number(54 * quotient), 66},
        {"c%a+", 54, Number(54 * remainder), 66},
        {"3**330000+", 318, Number(318 * a), 390},
        {"0*log(b)+", 41000, Number(0.0), 50000},  // each integer argument is read once
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.piece);
        EXPECT_TRUE(same_outcome(safe_eval(repeat(row.piece, row.fits) + "0", names), row.value));
        EXPECT_TRUE(same_outcome(safe_eval(repeat(row.piece, row.fails) + "0", names), FAILS));
    }
}

}  // namespace
