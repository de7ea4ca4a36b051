// The date text of the date difference panel: reading a typed day/month/year,
// writing a date, and the panel's result line.
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <chrono>
#include <optional>

namespace typed_text {

// The panel's error text, and the parts around the count of its result line.
inline constexpr char DATE_FORMAT_ERROR[] = "Format de date invalide (jj/mm/aaaa)";
inline constexpr char DATE_DIFFERENCE_HEAD[] = "Difference : ";
inline constexpr char DATE_DIFFERENCE_TAIL[] = " jour(s)";

// The day that `text` spells as day/month/year, or nothing. Day "1" to "31" with
// an optional leading zero, or one blank and a single digit (" 5"); in days 10
// to 29 the second digit may be a decimal digit of any script. Month "1" to "12"
// in ASCII digits, with an optional leading zero. Year: exactly four decimal
// digits of any script, 0001 to 9999. The day must exist in the proleptic
// Gregorian calendar. Nothing else, not even white space, around or between.
std::optional<std::chrono::sys_days> read_date_text(QStringView text);

// "05/03/2024": two-digit day and month, four-digit year.
QString date_to_text(QDate date);

// "Difference : N jour(s)" with N the days from `start` to `end` (negative when
// `end` is earlier), or "Format de date invalide (jj/mm/aaaa)" when either
// text is not a date.
QString date_difference_text(QStringView start, QStringView end);

}  // namespace typed_text
