// The character rules shared by the readers of typed integers, dates and amounts.
#include "text/unicode_text.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

namespace {

struct CharCase {
    char32_t c;
    bool space;
    int digit;
};

TEST(UnicodeText, SpacesAndDigits) {
    const CharCase cases[] = {
        // The listed white space, and nothing else.
        {U' ', true, -1},
        {U'\t', true, -1},
        {U'\n', true, -1},
        {U'\v', true, -1},
        {U'\f', true, -1},
        {U'\r', true, -1},
        {0x0085, true, -1},
        {0x00A0, true, -1},
        {0x1680, true, -1},
        {0x2000, true, -1},
        {0x2005, true, -1},
        {0x200A, true, -1},
        {0x2028, true, -1},
        {0x2029, true, -1},
        {0x202F, true, -1},
        {0x205F, true, -1},
        {0x3000, true, -1},
        {0x001C, false, -1},  // information separators: not white space here
        {0x001F, false, -1},
        {0x200B, false, -1},  // zero-width space
        {0x180E, false, -1},  // Mongolian vowel separator, no longer white space
        {0xFEFF, false, -1},
        {0x0000, false, -1},
        {U'_', false, -1},
        // Decimal digits of any script, with their values.
        {U'0', false, 0},
        {U'9', false, 9},
        {0x0660, false, 0},  // Arabic-Indic
        {0x0663, false, 3},
        {0x06F7, false, 7},  // Extended Arabic-Indic
        {0x0966, false, 0},  // Devanagari
        {0x096F, false, 9},
        {0x0E55, false, 5},  // Thai
        {0xFF10, false, 0},  // full width
        {0xFF19, false, 9},
        {0x1D7CE, false, 0},  // mathematical bold, beyond the BMP
        {0x1D7D7, false, 9},
        {0x104A4, false, 4},  // Osmanya
        // Numeric characters that are not decimal digits.
        {0x00B2, false, -1},  // superscript two
        {0x2082, false, -1},  // subscript two
        {0x00BD, false, -1},  // one half
        {0x2166, false, -1},  // Roman numeral seven
        {0x2460, false, -1},  // circled one
        {0x0BF0, false, -1},  // Tamil number ten
        {0x4E09, false, -1},  // CJK three
        {U'a', false, -1},
        {U'/', false, -1},
        {0xFFFD, false, -1},
        {0x10FFFF, false, -1},
        {0x110000, false, -1},  // not a code point at all
    };
    for (const CharCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(c.c));
        EXPECT_EQ(typed_text::is_space(c.c), c.space);
        EXPECT_EQ(typed_text::digit_value(c.c), c.digit);
    }
}

// The text as the readers see it, through the one decoder.
std::u32string decoded(const QString& text) {
    std::u32string points;
    for (const char32_t c : typed_text::CodePoints(text)) points.push_back(c);
    return points;
}

TEST(UnicodeText, CodePointsJoinPairsAndReplaceLoneSurrogates) {
    EXPECT_EQ(decoded(QString()), U"");
    EXPECT_EQ(decoded(QString::fromUtf8("1\u0662 ")), U"1\u0662 ");
    EXPECT_EQ(decoded(QString::fromUcs4(U"\U0001D7CF9")), U"\U0001D7CF9");

    const QChar high(0xD835), low(0xDFCF);
    EXPECT_EQ(decoded(QString(high) + QStringLiteral("1")), U"\uFFFD1");
    EXPECT_EQ(decoded(QString(low) + QString(high)), U"\uFFFD\uFFFD");
    EXPECT_EQ(decoded(QStringLiteral("1") + QString(high)), U"1\uFFFD");  // cut at the end
}

}  // namespace
