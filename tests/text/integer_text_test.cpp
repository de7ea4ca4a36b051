// Reading a typed decimal integer and writing it in bases 2, 8 and 16.
#include "text/integer_text.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using typed_text::integer_form;
using typed_text::read_integer_text;

QString repeated(const char* piece, int times) {
    return QString::fromUtf8(piece).repeated(times);
}

// The expected value is text because several rows lie outside the range of 64-bit integers, such
// as -18446744073709551616.
struct ReadCase {
    QString text;
    const char* value;  // decimal, or nullptr when the text is no integer
};

TEST(ReadIntegerText, Table) {
    const ReadCase cases[] = {
        {"0", "0"},
        {"255", "255"},
        {"-5", "-5"},
        {"-0", "0"},
        {"+0", "0"},
        {" +42 ", "42"},
        {"007", "7"},
        {"1_000", "1000"},
        {"1_2_3", "123"},
        {"18446744073709551615", "18446744073709551615"},  // the largest unsigned long
        {"-18446744073709551616", "-18446744073709551616"},
        {"99999999999999999999", "99999999999999999999"},
        // Any script's decimal digits, mixed too, "_" between them.
        {QString::fromUtf8("\u0661\u0662\u0663"), "123"},
        {QString::fromUtf8("1\u0662\u0969\uFF14"), "1234"},
        {QString::fromUtf8("\u0661_\u0662"), "12"},
        {QString::fromUcs4(U"-\U0001D7CF\U0001D7D0"), "-12"},
        // Every listed white space around the number.
        {QString::fromUtf8("\t\n\v\f\r \u0085\u00A0\u16807\u2000\u200A\u2028\u2029\u202F\u205F"
                           "\u3000"),
         "7"},
        {repeated(" ", 100000) + "5" + repeated("\u3000", 100000), "5"},

        {"", nullptr},
        {" ", nullptr},
        {"+", nullptr},
        {"-", nullptr},
        {"1__000", nullptr},
        {"_1", nullptr},
        {"1_", nullptr},
        {"+_1", nullptr},
        {"-_1", nullptr},
        {"1_ 2", nullptr},
        {"12.5", nullptr},
        {"1e3", nullptr},
        {"0x1f", nullptr},
        {"- 5", nullptr},
        {"1 2", nullptr},
        {"+-1", nullptr},
        {"--1", nullptr},
        {"abc", nullptr},
        {"5a", nullptr},
        {QString::fromUtf8("\u001C5"), nullptr},  // separators are not white space
        {QString::fromUtf8("5\u001F"), nullptr},
        {QString::fromUtf8("\u200B5"), nullptr},  // zero-width space
        {QString::fromUtf8("5\u200B"), nullptr},
        {QString::fromUtf8("\u00B2"), nullptr},   // superscript two
        {QString::fromUtf8("1\u00BD"), nullptr},  // one half
        {QString::fromUtf8("\u2166"), nullptr},   // Roman seven
        {QString::fromUtf8("\u4E09"), nullptr},   // CJK three
        {QString(QChar(0xD835)) + "1", nullptr},  // lone surrogate
        {QString::fromUtf8("\uFF0B5"), nullptr},  // full-width plus is no sign
        {QString::fromUtf8("\u22125"), nullptr},  // minus sign is no sign
        {QString(QChar(0)) + "5", nullptr},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        const std::optional<mpz_class> read = read_integer_text(c.text);
        if (c.value == nullptr) {
            // The streamed text is evaluated only if the check fails, which is when `read` holds a
            // number; on a correct refusal the empty optional is not dereferenced.
            EXPECT_FALSE(read.has_value()) << read->get_str();
        } else {
            // Ends the test before the next line would dereference an empty optional.
            ASSERT_TRUE(read.has_value());
            // Comparing the decimal text also checks the normal form: "+0" and "-0" both come back
            // as "0", and "007" as "7".
            EXPECT_EQ(read->get_str(), c.value);
        }
    }
}

TEST(ReadIntegerText, AtMost4300DigitsLeadingZerosIncluded) {
    const QString nines = repeated("9", 4300);
    const std::optional<mpz_class> largest = read_integer_text(nines);
    ASSERT_TRUE(largest.has_value());
    // Adding one to 4300 nines must give a 1 followed by 4300 zeros, which holds only if no digit
    // was lost or changed.
    EXPECT_EQ(*largest + 1, mpz_class("1" + std::string(4300, '0')));
    EXPECT_TRUE(read_integer_text(" -" + nines + " ").has_value());
    // The limit is on digits typed, not on size: 4300 zeros are read, while 4301 zeros are refused
    // further down although both would mean 0.
    EXPECT_TRUE(read_integer_text(repeated("0", 4300)).has_value());
    // Underscores, the sign and white space are not digits.
    EXPECT_TRUE(read_integer_text("-" + repeated("9_", 4299) + "9").has_value());
    // Each Arabic-Indic nine counts as one digit, though it takes two bytes in UTF-8.
    EXPECT_TRUE(read_integer_text(repeated("\u0669", 4300)).has_value());

    // One leading 1 and 4300 zeros make 4301 digits, one past the limit.
    EXPECT_FALSE(read_integer_text("1" + repeated("0", 4300)).has_value());
    EXPECT_FALSE(read_integer_text("0" + repeated("1", 4300)).has_value());
    EXPECT_FALSE(read_integer_text(repeated("0", 4301)).has_value());
    // The counterpart of the accepted underscore case: 4300 pairs and a last 9 hold 4301 digits,
    // against 4299 + 1 = 4300 above.
    EXPECT_FALSE(read_integer_text(repeated("9_", 4300) + "9").has_value());
    EXPECT_FALSE(read_integer_text(repeated("1", 1 << 20)).has_value());
}

// One value with its three expected forms, each complete with sign and prefix.
struct FormCase {
    const char* value;
    const char* binary;
    const char* octal;
    const char* hexadecimal;
};

TEST(IntegerForm, Table) {
    // The sign stands before the prefix, hexadecimal letters are lower case and zero keeps one
    // digit. For 42, 32 + 8 + 2 gives 101010, 5 * 8 + 2 gives 52 and 2 * 16 + 10 gives 2a. The
    // last row is minus two to the power 64, which does not fit in 64 bits.
    const FormCase cases[] = {
        {"0", "0b0", "0o0", "0x0"},
        {"1", "0b1", "0o1", "0x1"},
        {"255", "0b11111111", "0o377", "0xff"},
        {"-5", "-0b101", "-0o5", "-0x5"},
        {"42", "0b101010", "0o52", "0x2a"},
        {"7", "0b111", "0o7", "0x7"},
        {"1000", "0b1111101000", "0o1750", "0x3e8"},
        {"123", "0b1111011", "0o173", "0x7b"},
        {"-18446744073709551616",
         "-0b10000000000000000000000000000000000000000000000000000000000000000",
         "-0o2000000000000000000000", "-0x10000000000000000"},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.value);
        // GMP parses the value here, so this table does not depend on `read_integer_text`. Without
        // a given base GMP takes a leading 0 as a base prefix, so rows must be written without
        // leading zeros.
        const mpz_class value(c.value);
        EXPECT_EQ(integer_form(value, 2), c.binary);
        EXPECT_EQ(integer_form(value, 8), c.octal);
        EXPECT_EQ(integer_form(value, 16), c.hexadecimal);
    }
}

TEST(IntegerForm, LargestValueHasAllItsDigits) {
    const mpz_class largest = *read_integer_text(repeated("9", 4300));
    const QString binary = integer_form(largest, 2);
    const QString octal = integer_form(largest, 8);
    const QString hexadecimal = integer_form(largest, 16);
    // The 2 is the prefix. The digit counts follow from 4300 * log2(10), about 14284.3: rounded up
    // that is 14285 binary digits, a third of it gives 4762 octal ones and a quarter 3572
    // hexadecimal ones.
    EXPECT_EQ(binary.size(), 2 + 14285);
    EXPECT_EQ(octal.size(), 2 + 4762);
    EXPECT_EQ(hexadecimal.size(), 2 + 3572);
    EXPECT_TRUE(binary.startsWith("0b1"));
    // Reading the digits back finds a wrong digit in the middle, which the lengths would miss.
    // `mid(2)` drops the prefix because GMP takes bare digits when the base is given.
    EXPECT_EQ(mpz_class(binary.mid(2).toStdString(), 2), largest);
    EXPECT_EQ(mpz_class(octal.mid(2).toStdString(), 8), largest);
    EXPECT_EQ(mpz_class(hexadecimal.mid(2).toStdString(), 16), largest);
    // A negative number is the form of its magnitude with a minus in front, not a two's complement
    // pattern.
    EXPECT_EQ(integer_form(-largest, 16), "-" + hexadecimal);
}

}  // namespace
