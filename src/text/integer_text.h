// The integer text of the Programmer panel, both ways: reading a typed decimal
// integer and writing it in bases 2, 8 and 16.
#pragma once

#include <gmpxx.h>

#include <QString>
#include <QStringView>
#include <optional>

namespace typed_text {

// The integer that `text` spells, or nothing. The whole text must be optional
// white space, an optional "+" or "-", decimal digits of any script (mixed
// scripts too) with at most one "_" between two digits, and optional white
// space; at most calc::MAX_DECIMAL_DIGITS digits, leading zeros included.
std::optional<mpz_class> read_integer_text(QStringView text);

// The prefix "0b", "0o" or "0x" and the digits of |value| in base 2, 8 or 16
// (lower case), after a "-" when the value is negative: "-0x5", "0b0".
QString integer_form(const mpz_class& value, int base);

}  // namespace typed_text
