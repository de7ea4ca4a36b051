// Reading the typed amount, the four-decimal value and whole conversions, as tables.
#include <gtest/gtest.h>

#include <QString>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "text/conversion.h"
#include "text/units.h"

namespace {

using typed_text::convert_currency_text;
using typed_text::convert_unit_text;
using typed_text::fixed_four;
using typed_text::LENGTH_TO_M;
using typed_text::read_amount;
using typed_text::UnitFactor;
using typed_text::VOLUME_TO_L;

// Runs typed texts through read_amount, doubles through fixed_four, and whole conversions through
// convert_currency_text and convert_unit_text, each against a table of expected results. Amount
// rows pass from expect_amounts to expect_same, which compares doubles by their bits, so a wrong
// last bit or a lost minus sign on zero fails. Conversion rows compare the complete output line,
// or ERROR where the row holds nullptr. The tests share constants and helpers but no changing
// state, so they can run in any order.
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// 2**-1074, about 4.94e-324. Half of it, about 2.47e-324, is the border between rounding up to
// this value and rounding down to zero.
constexpr double MIN_SUBNORMAL = std::numeric_limits<double>::denorm_min();
const QString ERROR = QStringLiteral("Erreur de conversion");

// Same double, bit for bit: tells -0.0 from 0.0; any NaN matches a NaN.
void expect_same(std::optional<double> got, std::optional<double> want) {
    // Stops here on a mismatch, since the lines below dereference both optionals. ASSERT leaves
    // this helper only, so the caller goes on with its next row.
    ASSERT_EQ(got.has_value(), want.has_value());
    if (!want) return;
    // NaN has many bit patterns and differs even from itself, so it must be settled before the
    // comparison of bits. Its sign is not checked: "-nan" matches NaN.
    if (std::isnan(*want)) {
        EXPECT_TRUE(std::isnan(*got)) << *got;
        return;
    }
    // A plain == would take -0.0 for 0.0, whereas their bits differ in the sign. There is no
    // tolerance either: the neighbouring double fails.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*got), std::bit_cast<std::uint64_t>(*want))
        << "got " << *got << ", want " << *want;
}

// An empty value means that the text must be refused, which is not the same as reading it as zero.
struct AmountCase {
    const char16_t* text;
    std::optional<double> value;
};

// Reads each text and checks the value it gives, or that it gives none.
void expect_amounts(std::span<const AmountCase> cases) {
    for (const AmountCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // Failures are reported from inside expect_same, so this trace is what names the row at
        // fault.
        SCOPED_TRACE(text.toStdString());
        expect_same(read_amount(text), c.value);
    }
}

// Comma and point are the same decimal mark, and digits may be missing on one side of it.
// Underscores between digits are dropped, in the exponent too: "1_0_0.2_5" is 100.25 and "1e1_0"
// is 1e10.
TEST(ReadAmount, AcceptsTheNumberForms) {
    const AmountCase cases[] = {
        {u"1", 1.0},        {u"1,5", 1.5},     {u"1,000", 1.0},  // one, not one thousand
        {u",5", 0.5},       {u"5,", 5.0},      {u"5.", 5.0},       {u".25", 0.25},
        {u"+7", 7.0},       {u"-2,5", -2.5},   {u"1_000", 1000.0}, {u"1_0_0.2_5", 100.25},
        {u"1,5e3", 1500.0}, {u"2E-2", 0.02},   {u"1e+2", 100.0},   {u"1e1_0", 1e10},
        {u"007", 7.0},      {u"1e308", 1e308},
    };
    expect_amounts(cases);
}

TEST(ReadAmount, WhiteSpaceAroundOnly) {
    const AmountCase cases[] = {
        {u" 2 ", 2.0},
        {u"\t\n\v\f\r2\r\n", 2.0},
        {u"\u00A02\u202F", 2.0},
        {u"\u30002\u3000", 2.0},
        {u"\u2000\u200A\u2028\u2029\u205F\u1680\u0085-3", -3.0},
        {u" - 3", std::nullopt},  // between sign and digits
        {u"1 000", std::nullopt},
        {u"1\u00A0000", std::nullopt},
        {u"\u200B1", std::nullopt},  // zero-width space is not white space
        {u"\u001C1", std::nullopt},  // nor are the separators
        {u"   ", std::nullopt},
    };
    expect_amounts(cases);
}

TEST(ReadAmount, DigitsOfAnyScript) {
    const AmountCase cases[] = {
        {u"\u0661\u0662\u0663", 123.0},     // Arabic-Indic
        {u"\u0967,\u096B", 1.5},            // Devanagari, with a comma
        {u"\uFF11\uFF12e\uFF13", 12000.0},  // fullwidth, in the exponent too
        {u"\U0001D7D9\U0001D7CE", 10.0},    // mathematical bold, beyond 16 bits
        {u"1_\u0662", 12.0},                // "_" between digits of two scripts
        {u"\u00B2", std::nullopt},          // superscript two: a number, not a digit
        {u"\u2167", std::nullopt},          // Roman numeral eight
        {u"\uFF0B1", std::nullopt},         // fullwidth plus is no sign
        {u"\u22121", std::nullopt},         // nor the minus sign
        {u"1\xD800", std::nullopt},         // lone surrogate
    };
    expect_amounts(cases);
}

// The word must match whole after trimming and an optional sign, so both "infinit" and "infinityy"
// fail. Ignoring case covers ASCII letters, not the fullwidth "i".
TEST(ReadAmount, WordsInAnyCase) {
    const AmountCase cases[] = {
        {u"inf", INF},
        {u"INF", INF},
        {u"Infinity", INF},
        {u"-iNfInItY", -INF},
        {u"+inf", INF},
        {u" -inf ", -INF},
        {u"nan", NaN},
        {u"NaN", NaN},
        {u"NAN", NaN},
        {u"nAn", NaN},
        {u" -NAN ", NaN},
        {u"-nan", NaN},
        {u"INFINITY", INF},
        {u"infinit", std::nullopt},
        {u"infinityy", std::nullopt},
        {u"nan(1)", std::nullopt},
        {u"in f", std::nullopt},
        {u"\uFF49nf", std::nullopt},
    };
    expect_amounts(cases);
}

// A valid beginning is not enough: "1e5.5" must not be read as 1e5. An underscore needs a digit on
// both sides, which rules out "1_.5", "1._5" and "1e_5", and a second mark is refused even where
// it could group thousands, as in "1.000,5".
TEST(ReadAmount, RejectsEverythingElse) {
    const char16_t* texts[] = {
        u"",     u"abc",  u".",    u",",    u"1 000", u"0x10",  u"1.000,5", u"1,000.5",
        u"1..5", u"e5",   u".e5",  u"1e",   u"1e+",   u"1e-",   u"1e5.5",   u"1e5e5",
        u"+-1",  u"--1",  u"+",    u"-",    u"1__0",  u"_1",    u"1_",      u"1_.5",
        u"1._5", u"1e_5", u"1e5_", u"1,5_", u"1$",    u"0b101", u"1/2",     u"٫5",
    };
    std::vector<AmountCase> cases;
    for (const char16_t* text : texts) cases.push_back({text, std::nullopt});
    expect_amounts(cases);
}

TEST(ReadAmount, RoundsCorrectlyToTheLimitsOfTheDoubles) {
    // 1 + 2**-53 exactly is a tie between 1 and the next double: to even, so 1.
    const std::string tie = "1.00000000000000011102230246251565404236316680908203125";
    // The digit that decides comes after 100000 zeros. A reader that keeps a limited number of
    // digits would see the exact tie and give 1 instead of the next double.
    const std::string beyond = tie + std::string(100000, '0') + "1";  // just above the tie
    // The last 5 of the tie becomes 4 followed by nines, which stays below the tie however many
    // nines there are.
    const std::string under_tie = "1.000000000000000111022302462515654042363166809082031249" +
                                  std::string(100000, '9');  // just below
    // Underflow keeps the sign, and overflow gives an infinity rather than a refusal. The longest
    // exponents exceed 64 bits, so they must saturate without wrapping round, and a zero before
    // the "e" stays zero whatever the exponent.
    const AmountCase cases[] = {
        {u"2.4703282292062328e-324", MIN_SUBNORMAL},  // just above half the smallest
        {u"2.4703282292062327e-324", 0.0},            // just below: a zero
        {u"-1e-400", -0.0},
        {u"1e-400", 0.0},
        {u"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {u"1.797693134862315808e308", INF},  // past the tie above the largest double
        {u"1.797693134862315807e308", std::numeric_limits<double>::max()},  // before it
        {u"-1e309", -INF},
        {u"1e99999999999999999999999999", INF},
        {u"-1e-99999999999999999999999999", -0.0},
        {u"0e99999999999999999999999999", 0.0},
        {u"-0", -0.0},
        {u"-0,0e-5", -0.0},
    };
    expect_amounts(cases);
    expect_same(read_amount(QString::fromLatin1(tie)), 1.0);
    expect_same(read_amount(QString::fromLatin1(beyond)), std::nextafter(1.0, 2.0));
    expect_same(read_amount(QString::fromLatin1(under_tie)), 1.0);
    // Leading zeros leave the exponent as it is.
    const QString zeros(400, QLatin1Char('0'));
    // The value is 1e-330, below the smallest double. Counting the 200 zeros as significant digits
    // could lift it to about 1e-130, which is not zero.
    expect_same(read_amount(zeros.left(200) + QStringLiteral("1e-330")), 0.0);
    expect_same(read_amount(QStringLiteral("-") + zeros.left(200) + QStringLiteral("5e400")), -INF);
    expect_same(read_amount(zeros + QStringLiteral("1e-330")), 0.0);
    // Zeros after the mark do shift the value: the 1 stands at decimal 401, so 1e-401 times 1e50
    // is 1e-351, which rounds to zero.
    expect_same(read_amount(QStringLiteral("0,") + zeros + QStringLiteral("1e50")), 0.0);
}

TEST(ReadAmount, MegabyteTexts) {
    const std::size_t MB = 1 << 20;
    // All its digits count: nines overflow, and a point shifts them back into range.
    expect_same(read_amount(QString(MB, QLatin1Char('9'))), INF);
    // The text has 1048576 nines, so the exponent brings it to 1 - 10**-1048576, which rounds to
    // 1. Turning the digits into a double before applying the exponent would give infinity.
    expect_same(read_amount(QString(MB, QLatin1Char('9')) + QStringLiteral("e-1048576")), 1.0);
    // The 1 stands at decimal 1048577 and the exponent moves it back by as many places, giving
    // exactly 1. Limiting the exponent before the two are added up would break this.
    expect_same(read_amount(QStringLiteral("0,") + QString(MB, QLatin1Char('0')) +
                            QStringLiteral("1e1048577")),
                1.0);
    expect_same(
        read_amount(QStringLiteral("-0.") + QString(MB, QLatin1Char('0')) + QStringLiteral("1")),
        -0.0);
    // Here the exponent itself is a megabyte long, so it cannot be held in any built-in integer.
    expect_same(read_amount(QStringLiteral("1e") + QString(MB, QLatin1Char('9'))), INF);
    expect_same(read_amount(QStringLiteral("1e-") + QString(MB, QLatin1Char('9'))), 0.0);
    // Underscores all through, then one stray character at the very end.
    const QString spaced = QStringLiteral("1_").repeated(MB / 2);
    expect_same(read_amount(spaced + QStringLiteral("1")), INF);
    // The whole text must be checked before an answer is given, even though the digits read so far
    // already overflow.
    expect_same(read_amount(spaced + QStringLiteral("1x")), std::nullopt);
    // Ends in an underscore with no digit after it, so it is refused like "1_".
    expect_same(read_amount(spaced), std::nullopt);
}

struct FixedCase {
    double value;
    const char* text;
};

TEST(FixedFour, FourDecimalsOfTheBinaryValue) {
    // Rounding works on the exact binary value: 0.03125 and 0.09375 are true ties and go to the
    // even digit, while 0.00005 is not a tie at all. The minus sign stays on results that round to
    // zero but is dropped for NaN.
    const FixedCase cases[] = {
        {1.08, "1.0800"},
        {0.03125, "0.0312"},  // exact ties go to the even digit
        {0.09375, "0.0938"},
        {0.00005, "0.0001"},  // the double lies just above the tie
        {0.00015, "0.0001"},  // and this one just below
        {-0.0, "-0.0000"},
        {-0.00001, "-0.0000"},
        {0.0, "0.0000"},
        {1e16 * 1.08, "10800000000000000.0000"},
        {1e22, "10000000000000000000000.0000"},
        {-123456.78125, "-123456.7812"},
        {INF, "inf"},
        {-INF, "-inf"},
        {NaN, "nan"},
        {-NaN, "nan"},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fixed_four(c.value), c.text);
    }
    const std::string largest = fixed_four(-std::numeric_limits<double>::max());
    // One minus sign, 309 digits before the point, then the point and four decimals: 315
    // characters, with no switch to an exponent.
    EXPECT_EQ(largest.size(), 1 + 309 + 5u);
    EXPECT_EQ(largest.substr(0, 6), "-17976");
    EXPECT_EQ(largest.substr(largest.size() - 5), ".0000");
}

struct CurrencyCase {
    const char16_t* amount;
    const char* from;
    const char* to;
    const char* result;  // nullptr: the error text
};

// With 1.08 USD to the euro, 100 USD is 100 / 1.08 = 92.5926 EUR. The order of the two steps shows
// in the last decimal of the CAD and GBP rows. The left side echoes the amount as read, in short
// form ("5e-05", "1e+16"), and only the right side has four fixed decimals. Overflow prints inf,
// whereas an unreadable amount or an unknown code gives the error text.
TEST(ConvertCurrency, DividesByTheSourceRateThenMultiplies) {
    const CurrencyCase cases[] = {
        {u"1", "EUR", "USD", "1.0 EUR = 1.0800 USD"},
        {u"1,5", "EUR", "USD", "1.5 EUR = 1.6200 USD"},
        {u"1,000", "EUR", "USD", "1.0 EUR = 1.0800 USD"},
        {u" 2 ", "EUR", "USD", "2.0 EUR = 2.1600 USD"},
        {u"1_000", "EUR", "USD", "1000.0 EUR = 1080.0000 USD"},
        {u"1,5e3", "EUR", "USD", "1500.0 EUR = 1620.0000 USD"},
        {u"100", "USD", "EUR", "100.0 USD = 92.5926 EUR"},
        {u"1", "JPY", "EUR", "1.0 JPY = 0.0061 EUR"},
        {u"1", "USD", "USD", "1.0 USD = 1.0000 USD"},
        {u"0,081", "USD", "CAD", "0.081 USD = 0.1103 CAD"},  // multiplying first: 0.1102
        {u"0.163", "JPY", "GBP", "0.163 JPY = 0.0008 GBP"},  // multiplying first: 0.0009
        {u"0.03125", "EUR", "EUR", "0.03125 EUR = 0.0312 EUR"},
        {u"0.00005", "EUR", "EUR", "5e-05 EUR = 0.0001 EUR"},
        {u"0.00015", "EUR", "EUR", "0.00015 EUR = 0.0001 EUR"},
        {u"-0", "EUR", "USD", "-0.0 EUR = -0.0000 USD"},
        {u"-0.00001", "EUR", "USD", "-1e-05 EUR = -0.0000 USD"},
        {u"inf", "EUR", "USD", "inf EUR = inf USD"},
        {u"-inf", "USD", "JPY", "-inf USD = -inf JPY"},
        {u"nan", "EUR", "USD", "nan EUR = nan USD"},
        {u"-nan", "EUR", "USD", "nan EUR = nan USD"},
        {u"1e308", "EUR", "JPY", "1e+308 EUR = inf JPY"},
        {u"1e-400", "EUR", "USD", "0.0 EUR = 0.0000 USD"},
        {u"1e16", "EUR", "USD", "1e+16 EUR = 10800000000000000.0000 USD"},
        {u"\u0661\u0660", "EUR", "CNY", "10.0 EUR = 78.0000 CNY"},
        {u"", "EUR", "USD", nullptr},
        {u"abc", "EUR", "USD", nullptr},
        {u".", "EUR", "USD", nullptr},
        {u"1 000", "EUR", "USD", nullptr},
        {u"0x10", "EUR", "USD", nullptr},
        {u"1.000,5", "EUR", "USD", nullptr},
        {u"1", "EUR", "XYZ", nullptr},  // a code missing from the table
        {u"1", "", "USD", nullptr},
    };
    for (const CurrencyCase& c : cases) {
        const QString amount = QString::fromUtf16(c.amount);
        SCOPED_TRACE(amount.toStdString() + " " + c.from + " -> " + c.to);
        // The nullptr test comes first because fromLatin1 would turn a null pointer into an empty
        // string, which is not the error text.
        EXPECT_EQ(convert_currency_text(amount, c.from, c.to),
                  c.result != nullptr ? QString::fromLatin1(c.result) : ERROR);
    }
}

struct UnitCase {
    // A view of a table that lives elsewhere. It decides which unit names the row may use.
    std::span<const UnitFactor> units;
    const char* amount;
    const char* from;
    const char* to;
    const char* result;  // nullptr: the error text
};

// 350 Millilitre comes to 0.00035 Metre cube, right between 0.0003 and 0.0004, so the last bit
// left by the order of the steps decides the printed digit. The 17,5 Mile row also pins the factor
// in the table: 17.5 times 1609.34 is 28163.45 m, printed as 28.1634 km.
TEST(ConvertUnit, MultipliesByTheSourceFactorThenDivides) {
    const UnitCase cases[] = {
        {VOLUME_TO_L, "1", "Litre", "Millilitre", "1.0 Litre = 1000.0000 Millilitre"},
        {VOLUME_TO_L, "1", "Gallon UK", "Gallon US", "1.0 Gallon UK = 1.2010 Gallon US"},
        {VOLUME_TO_L, "1", "Metre cube", "Pinte", "1.0 Metre cube = 2113.3785 Pinte"},
        {VOLUME_TO_L, "2,5", "Millilitre", "Litre", "2.5 Millilitre = 0.0025 Litre"},
        // dividing first would give 0.0003
        {VOLUME_TO_L, "350", "Millilitre", "Metre cube", "350.0 Millilitre = 0.0004 Metre cube"},
        {VOLUME_TO_L, "1", "Pinte", "Pinte", "1.0 Pinte = 1.0000 Pinte"},
        {LENGTH_TO_M, "1", "Metre", "Kilometre", "1.0 Metre = 0.0010 Kilometre"},
        {LENGTH_TO_M, "1", "Mile", "Kilometre", "1.0 Mile = 1.6093 Kilometre"},
        // dividing first would give 28.1635; 1609.344 m to the mile would give 28.1635 too
        {LENGTH_TO_M, "17,5", "Mile", "Kilometre", "17.5 Mile = 28.1634 Kilometre"},
        {LENGTH_TO_M, "1", "Pied", "Pouce", "1.0 Pied = 12.0000 Pouce"},
        {LENGTH_TO_M, "1", "Millimetre", "Mile", "1.0 Millimetre = 0.0000 Mile"},
        {LENGTH_TO_M, "-1", "Metre", "Centimetre", "-1.0 Metre = -100.0000 Centimetre"},
        {LENGTH_TO_M, "1e308", "Kilometre", "Millimetre", "1e+308 Kilometre = inf Millimetre"},
        {VOLUME_TO_L, "", "Litre", "Pinte", nullptr},
        {LENGTH_TO_M, "abc", "Metre", "Pied", nullptr},
        {LENGTH_TO_M, "1", "Litre", "Metre", nullptr},  // a volume unit in the length table
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.from + " -> " + c.to);
        EXPECT_EQ(convert_unit_text(c.units, c.amount, c.from, c.to),
                  c.result != nullptr ? QString::fromLatin1(c.result) : ERROR);
    }
}

}  // namespace
