// Reading a typed day/month/year and the date panel's result line.
#include "text/date_text.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using namespace std::chrono;
using typed_text::date_difference_text;
using typed_text::date_to_text;
using typed_text::read_date_text;

// The exact line the difference table expects whenever either field cannot be read. The reader
// itself reports no message; it only returns an empty optional.
constexpr char INVALID[] = "Format de date invalide (jj/mm/aaaa)";

// One typed text and the calendar day it must give; `std::nullopt` marks a text that must be
// refused.
struct ReadCase {
    QString text;
    // Held as year, month and day, while the reader returns a day count (`sys_days`), so the test
    // converts the result before comparing.
    std::optional<year_month_day> date;
};

TEST(ReadDateText, Table) {
    const ReadCase cases[] = {
        {"05/03/2024", 2024y / 3 / 5},
        {"5/3/2024", 2024y / 3 / 5},
        {" 5/3/2024", 2024y / 3 / 5},
        {"05/3/2024", 2024y / 3 / 5},
        {"5/03/2024", 2024y / 3 / 5},
        {"31/12/9999", 9999y / 12 / 31},
        {"01/01/0001", 1y / 1 / 1},
        {"29/02/2000", 2000y / 2 / 29},
        {"29/02/2024", 2024y / 2 / 29},
        {"30/04/2024", 2024y / 4 / 30},
        {"31/01/2024", 2024y / 1 / 31},
        {"15/10/1582", 1582y / 10 / 15},
        {"04/10/1582", 1582y / 10 / 4},
        {"10/10/2024", 2024y / 10 / 10},
        // Another script's digit as the second digit of days 10 to 29, and in the year.
        {QString::fromUtf8("1\u0665/01/2024"), 2024y / 1 / 15},
        {QString::fromUtf8("2\u0669/02/2024"), 2024y / 2 / 29},
        {QString::fromUtf8("1\u0660/01/2024"), 2024y / 1 / 10},
        {QString::fromUtf8("01/01/\u0662\u0660\u0662\u0664"), 2024y / 1 / 1},
        {QString::fromUtf8("01/01/2\uFF10\u09684"), 2024y / 1 / 1},
        {QString::fromUcs4(U"1\U0001D7D3/12/\U0001D7D0\U0001D7CE\U0001D7D0\U0001D7D2"),
         2024y / 12 / 15},

        // Blanks: one before a one-digit day, nowhere else.
        {" 05/03/2024", std::nullopt},
        {"  5/3/2024", std::nullopt},
        {" 15/03/2024", std::nullopt},
        {" 0/03/2024", std::nullopt},
        {"5/3/2024 ", std::nullopt},
        {"\t5/3/2024", std::nullopt},
        {QString::fromUtf8("\u00A05/3/2024"), std::nullopt},
        {"5 /3/2024", std::nullopt},
        {"5/ 3/2024", std::nullopt},
        {"5/3/ 2024", std::nullopt},
        // Days that do not exist.
        {"29/02/2023", std::nullopt},
        {"29/02/1900", std::nullopt},
        {"31/04/2024", std::nullopt},
        {"30/02/2024", std::nullopt},
        {"32/01/2024", std::nullopt},
        {"00/01/2024", std::nullopt},
        {"0/01/2024", std::nullopt},
        {"01/13/2024", std::nullopt},
        {"01/00/2024", std::nullopt},
        {"01/0/2024", std::nullopt},
        {"01/01/0000", std::nullopt},
        // Digits of other scripts where only ASCII ones are read.
        {QString::fromUtf8("\u0665/01/2024"), std::nullopt},
        {QString::fromUtf8("0\u0665/01/2024"), std::nullopt},
        {QString::fromUtf8("3\u0660/01/2024"), std::nullopt},
        {QString::fromUtf8("\u06611/01/2024"), std::nullopt},
        {QString::fromUtf8("01/\u0661/2024"), std::nullopt},
        {QString::fromUtf8("01/1\u0662/2024"), std::nullopt},
        {QString::fromUtf8("01/01/\u00B2024"), std::nullopt},  // superscript two
        // Wrong shapes.
        {"01/01/24", std::nullopt},
        {"01/01/20245", std::nullopt},
        {"01/01/024", std::nullopt},
        {"001/01/2024", std::nullopt},
        {"01/001/2024", std::nullopt},
        {"01-01-2024", std::nullopt},
        {"01.01.2024", std::nullopt},
        {"2024/01/01", std::nullopt},
        {"01/01/2024/", std::nullopt},
        {"01//2024", std::nullopt},
        {"/01/2024", std::nullopt},
        {"01/01/+024", std::nullopt},
        {"01/01/-2024", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {QString(QChar(0xD835)) + "1/01/2024", std::nullopt},
        {"01/01/2024" + QString(1 << 20, 'x'), std::nullopt},
    };
    for (const ReadCase& c : cases) {
        // Only the first 40 characters go into the trace, because the last text has over a
        // million.
        SCOPED_TRACE(c.text.left(40).toStdString());
        const std::optional<sys_days> read = read_date_text(c.text);
        // Must come before the values are read: once both sides agree, a filled `read` means that
        // `c.date` is filled too. A mismatch ends the whole test, so later rows are not tried.
        ASSERT_EQ(read.has_value(), c.date.has_value());
        if (read) {
            // Turns the day count back into calendar fields, so a reader that swapped day and
            // month would show up here: 05/03/2024 must give month 3, not 5.
            EXPECT_EQ(year_month_day{*read}, *c.date);
        }
    }
}

// Two typed fields and the complete result line, prefix and sign included, so a change of wording
// fails here as well as a wrong count.
struct DifferenceCase {
    QString start;
    QString end;
    const char* result;
};

TEST(DateDifferenceText, Table) {
    // The count is end minus start, signed, without counting the first day: 28/02/2024 to
    // 01/03/2024 crosses the 29th and gives 2, the same span in 2023 gives 1, and the reverse
    // order gives -2. From 31/12/1899 to 01/03/1900 there are 31 + 28 + 1 = 60 days, as 1900 has
    // no 29 February. No days are skipped in October 1582, hence 11. One unreadable field is
    // enough for the error line.
    const DifferenceCase cases[] = {
        {"05/03/2024", "05/03/2024", "Difference : 0 jour(s)"},
        {"28/02/2024", "01/03/2024", "Difference : 2 jour(s)"},
        {"28/02/2023", "01/03/2023", "Difference : 1 jour(s)"},
        {"01/03/2024", "28/02/2024", "Difference : -2 jour(s)"},
        {"01/01/2024", "01/01/2025", "Difference : 366 jour(s)"},
        {"04/10/1582", "15/10/1582", "Difference : 11 jour(s)"},
        {"01/01/0001", "31/12/9999", "Difference : 3652058 jour(s)"},
        {"31/12/9999", "01/01/0001", "Difference : -3652058 jour(s)"},
        {"5/3/2024", "05/03/2024", "Difference : 0 jour(s)"},
        {" 5/3/2024", "05/03/2024", "Difference : 0 jour(s)"},
        {"29/02/2000", "01/03/2000", "Difference : 1 jour(s)"},
        {"31/12/1899", "01/03/1900", "Difference : 60 jour(s)"},
        {QString::fromUtf8("1\u0665/01/2024"), "01/01/2024", "Difference : -14 jour(s)"},
        {" 05/03/2024", "05/03/2024", INVALID},
        {"29/02/2023", "05/03/2024", INVALID},
        {"05/03/2024", "abc", INVALID},
        {"05/03/2024", "", INVALID},
        {"", "", INVALID},
    };
    for (const DifferenceCase& c : cases) {
        // Names both fields, since several rows share the same expected line and could not be told
        // apart by it.
        SCOPED_TRACE((c.start + " -> " + c.end).toStdString());
        EXPECT_EQ(date_difference_text(c.start, c.end), c.result);
    }
}

// The zero padding is what lets the reader accept the written text: year 7 must come out as "0007"
// because a year of fewer than four digits is refused.
TEST(DateToText, TwoDigitDayAndMonthFourDigitYear) {
    EXPECT_EQ(date_to_text(QDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(date_to_text(QDate(1999, 12, 31)), "31/12/1999");
    EXPECT_EQ(date_to_text(QDate(7, 1, 1)), "01/01/0007");
    // What the entries start with reads back as the same day.
    const QDate today = QDate::currentDate();
    // Writes and reads the same stored `today`, so the round trip does not depend on the clock
    // moving past midnight between two calls.
    const std::optional<sys_days> read = read_date_text(date_to_text(today));
    ASSERT_TRUE(read.has_value());
    // Builds the expected day from Qt's own fields with the chrono `/` operators, so the result is
    // checked against the QDate and not against its text.
    EXPECT_EQ(year_month_day{*read}, year{today.year()} / static_cast<unsigned>(today.month()) /
                                         static_cast<unsigned>(today.day()));
}

}  // namespace
