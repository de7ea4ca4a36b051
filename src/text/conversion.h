// What the converters compute, without widgets: reading the typed amount,
// converting it, and writing the result line.
#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string>

#include "text/units.h"

namespace typed_text {

// Shown by a converter for any failure.
inline constexpr char CONVERSION_ERROR[] = "Erreur de conversion";

// The typed amount as a double, or empty when the text is not a number.
// "," counts as ".", so "1,5" is 1.5 and "1,000" is 1.0; then: optional white
// space, an optional sign, a decimal number with optional fraction and exponent
// (digits of any script, a single "_" allowed between two digits) or one of
// inf, infinity, nan in any case, optional white space. Correctly rounded
// whatever the number of digits; too large gives an infinity, too small a zero,
// both of the number's sign.
std::optional<double> read_amount(const QString& text);

// Exactly four decimals of the binary value, ties to even, never an exponent;
// "-0.0000" keeps its sign; "inf", "-inf", "nan" without decimals.
std::string fixed_four(double value);

// The factor of `name` in `table`, empty when the table has no such row.
std::optional<double> factor_of(std::span<const UnitFactor> table, const QString& name);

// "1.0 EUR = 1.0800 USD": the amount's canonical text, the names, the value in four decimals.
QString result_line(double amount, const QString& from, double value, const QString& to);

// A whole conversion, text in and result line (or CONVERSION_ERROR) out. Currencies
// divide by the source rate, then multiply by the target rate; units multiply by the
// source factor, then divide by the target factor. The order shows in the fourth decimal.
QString convert_currency_text(const QString& amount, const QString& from, const QString& to);
QString convert_unit_text(std::span<const UnitFactor> units, const QString& amount,
                          const QString& from, const QString& to);

}  // namespace typed_text
