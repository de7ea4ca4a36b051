/*
 * Turns a typed amount and two names into one line of text. Both converters take the same path:
 * the amount is parsed, both names are looked up in a factor table, the value goes through the
 * table's base unit, and the line is put together from the two numbers and names. Failures travel
 * as empty optionals and become the error text only in the two convert functions. Nothing is kept
 * between calls.
 */
#include "text/conversion.h"

#include <QStringView>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "calc/formatting.h"
#include "calc/number.h"
#include "calc/numerals.h"
#include "text/unicode_text.h"

namespace typed_text {

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

// ASCII letters in any case; nothing else folds.
bool is_word(QStringView text, std::string_view word) {
    // Equal lengths let the loop index both texts with one counter, and a long entry is turned
    // away without being scanned.
    if (static_cast<std::size_t>(text.size()) != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char16_t c = text[static_cast<qsizetype>(i)].unicode();
        // Only `text` is folded, so `word` has to be given in lower case.
        if (c >= u'A' && c <= u'Z') c += u'a' - u'A';
        if (c != static_cast<char16_t>(word[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<double> read_amount(const QString& text) {
    const SignedText body = signed_text(text);
    // Rounding to nearest is symmetric, so the sign can come after the magnitude.
    const QStringView word(body.begin.unit(), body.end.unit());
    std::optional<double> magnitude;
    if (is_word(word, "inf") || is_word(word, "infinity")) {
        magnitude = INF;
    } else if (is_word(word, "nan")) {
        magnitude = std::numeric_limits<double>::quiet_NaN();
    } else {
        // "," counts as ".".
        calc::numerals::Decimal number;
        // The reader returns where it stopped. A second separator is no part of a number, so
        // "1,000.5" stops at the "." and gives no amount.
        const CodePointIterator at = calc::numerals::read_decimal(
            body.begin, body.end, [](char32_t c) { return digit_value(c); },
            [](char32_t c) { return c == U'.' || c == U','; }, number);
        if (at == body.end) magnitude = calc::numerals::nearest_double(std::move(number));
    }
    if (!magnitude) return std::nullopt;
    // Negating, rather than subtracting from zero, keeps the sign of a zero: "-0" gives -0.0.
    return body.negative ? -*magnitude : *magnitude;
}

std::string fixed_four(double value) {
    if (std::isnan(value)) return "nan";  // "-nan" too: a NaN has no sign to show
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Exact decimal expansion, rounded ties to even; keeps the "-" of "-0.0000".
    char buffer[320];  // sign, 309 integer digits, point, four decimals
    // The longest result takes 1 + 309 + 1 + 4 = 315 characters, so the buffer cannot run out.
    // to_chars writes no terminating NUL, hence the length taken from `written.ptr`.
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    return std::string(buffer, written.ptr);
}

std::optional<double> factor_of(std::span<const UnitFactor> table, const QString& name) {
    // Names match exactly, case included: "eur" does not find "EUR".
    for (const UnitFactor& row : table)
        if (name == QLatin1String(row.name)) return row.factor;
    return std::nullopt;
}

QString result_line(double amount, const QString& from, double value, const QString& to) {
    // A double always has a text; only huge integers have none.
    const std::string amount_text = calc::number_to_text(calc::Number(amount)).value_or("nan");
    const std::string value_text = fixed_four(value);
    QString line;
    // The 5 counts the fixed characters: a blank, " = " and another blank.
    line.reserve(static_cast<qsizetype>(amount_text.size() + value_text.size()) + from.size() +
                 to.size() + 5);
    line += QLatin1String(amount_text);
    line += QLatin1Char(' ');
    line += from;
    line += QLatin1String(" = ");
    line += QLatin1String(value_text);
    line += QLatin1Char(' ');
    line += to;
    return line;
}

QString convert_currency_text(const QString& amount, const QString& from, const QString& to) {
    const std::optional<double> value = read_amount(amount);
    const std::optional<double> from_rate = factor_of(RATES_EUR_BASE, from);
    const std::optional<double> to_rate = factor_of(RATES_EUR_BASE, to);
    if (!value || !from_rate || !to_rate) return QString::fromLatin1(CONVERSION_ERROR);
    // 10 USD to GBP: 10 / 1.08 is about 9.2593 euros, times 0.85 gives 7.8704. A typed "inf" or
    // "nan" is not a failure and passes through to the result line.
    const double euros = *value / *from_rate;
    return result_line(*value, from, euros * *to_rate, to);
}

QString convert_unit_text(std::span<const UnitFactor> units, const QString& amount,
                          const QString& from, const QString& to) {
    const std::optional<double> value = read_amount(amount);
    const std::optional<double> from_factor = factor_of(units, from);
    const std::optional<double> to_factor = factor_of(units, to);
    if (!value || !from_factor || !to_factor) return QString::fromLatin1(CONVERSION_ERROR);
    // 2 Kilometre to Mile: 2 * 1000 = 2000 metres, divided by 1609.34 gives 1.2427. Both factors
    // come from the same `units` table, so they share one base unit.
    const double base = *value * *from_factor;
    return result_line(*value, from, base / *to_factor, to);
}

}  // namespace typed_text
