#include "convert/conversion.h"

#include <QStringView>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

#include "app/unicode_text.h"
#include "calc/number.h"
#include "calc/text.h"

namespace convert {

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

// The code point at `at` and its length in UTF-16 units. The text is read in
// place, so a megabyte amount is never copied; a lone surrogate reads as U+FFFD,
// which nothing accepts.
std::pair<char32_t, qsizetype> code_point_at(QStringView text, qsizetype at) {
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[at + 1]), 2};
    if (c.isSurrogate()) return {0xFFFD, 1};
    return {c.unicode(), 1};
}

// ASCII letters in any case; nothing else folds.
bool is_word(QStringView text, std::string_view word) {
    if (static_cast<std::size_t>(text.size()) != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char16_t c = text[static_cast<qsizetype>(i)].unicode();
        if (c >= u'A' && c <= u'Z') c += u'a' - u'A';
        if (c != static_cast<char16_t>(word[i])) return false;
    }
    return true;
}

// Appends the digits of a run (a single "_" may stand between two digits) as
// ASCII, moving `at` to the first character after the run. A misplaced "_" ends
// the run, and the caller then rejects it as an unexpected character.
std::size_t read_digits(QStringView text, qsizetype& at, std::string& ascii) {
    std::size_t count = 0;
    while (at < text.size()) {
        const auto [c, width] = code_point_at(text, at);
        if (const int digit = unicode_text::digit_value(c); digit >= 0) {
            ascii += static_cast<char>('0' + digit);
            ++count;
            at += width;
        } else if (c == U'_' && count > 0 && at + 1 < text.size() &&
                   unicode_text::digit_value(code_point_at(text, at + 1).first) >= 0) {
            ++at;
        } else {
            break;
        }
    }
    return count;
}

// An exponent far beyond any double's reach in either direction; larger ones
// are clamped so that counting with them cannot overflow.
constexpr long long EXPONENT_CAP = 1'000'000'000'000;

long long clamped_exponent(std::string_view digits, bool negative) {
    long long value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        if (value > EXPONENT_CAP) {
            value = EXPONENT_CAP;
            break;
        }
    }
    return negative ? -value : value;
}

// from_chars reports a number beyond the double range without a value. It is not
// zero, so it lies at 1e308 or beyond, or below 1e-323: the decimal position
// of its first significant digit tells which.
bool beyond_largest(std::string_view mantissa, long long exponent) {
    const std::size_t point = mantissa.find('.');
    const std::size_t whole = point == std::string_view::npos ? mantissa.size() : point;
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return false;
    const long long position = first < whole ? static_cast<long long>(whole - first)
                                             : -static_cast<long long>(first - whole - 1);
    return position + exponent > 0;
}

// Digits with an optional fraction and exponent, the whole text.
std::optional<double> read_decimal(QStringView text) {
    std::string ascii;  // the same number in the form from_chars reads
    ascii.reserve(static_cast<std::size_t>(text.size()) + 1);
    qsizetype at = 0;
    const std::size_t whole = read_digits(text, at, ascii);
    std::size_t fraction = 0;
    if (at < text.size() && (text[at] == u'.' || text[at] == u',')) {
        ++at;
        if (whole == 0) ascii += '0';
        ascii += '.';
        fraction = read_digits(text, at, ascii);
        if (fraction == 0) ascii.pop_back();  // "5," is 5
    }
    if (whole + fraction == 0) return std::nullopt;
    const std::size_t mantissa_size = ascii.size();

    long long exponent = 0;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        ascii += 'e';
        bool negative = false;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
            negative = text[at] == u'-';
            if (negative) ascii += '-';
            ++at;
        }
        const std::size_t digits_at = ascii.size();
        if (read_digits(text, at, ascii) == 0) return std::nullopt;
        exponent = clamped_exponent(std::string_view(ascii).substr(digits_at), negative);
    }
    if (at != text.size()) return std::nullopt;

    // Correctly rounded whatever the number of digits.
    double value = 0.0;
    const char* end = ascii.data() + ascii.size();
    const auto [stop, error] = std::from_chars(ascii.data(), end, value);
    if (error == std::errc::result_out_of_range)
        return beyond_largest(std::string_view(ascii.data(), mantissa_size), exponent) ? INF : 0.0;
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> read_amount(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end) {
        const auto [c, width] = code_point_at(text, begin);
        if (!unicode_text::is_space(c)) break;
        begin += width;
    }
    // Every white-space character lies in the first 64K, so the end can be
    // trimmed a unit at a time: half a surrogate pair is never white space.
    while (end > begin && unicode_text::is_space(text[end - 1].unicode())) --end;
    bool negative = false;
    if (begin < end && (text[begin] == u'+' || text[begin] == u'-')) {
        negative = text[begin] == u'-';
        ++begin;
    }
    // Rounding to nearest is symmetric, so the sign can come after the magnitude.
    const QStringView body = QStringView(text).sliced(begin, end - begin);
    std::optional<double> magnitude;
    if (is_word(body, "inf") || is_word(body, "infinity"))
        magnitude = INF;
    else if (is_word(body, "nan"))
        magnitude = std::numeric_limits<double>::quiet_NaN();
    else
        magnitude = read_decimal(body);
    if (!magnitude) return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

std::string fixed_four(double value) {
    if (std::isnan(value)) return "nan";  // "-nan" too: a NaN has no sign to show
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Exact decimal expansion, rounded ties to even; keeps the "-" of "-0.0000".
    char buffer[320];  // sign, 309 integer digits, point, four decimals
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    return std::string(buffer, written.ptr);
}

std::optional<double> factor_of(std::span<const UnitFactor> table, const QString& name) {
    for (const UnitFactor& row : table)
        if (name == QLatin1String(row.name)) return row.factor;
    return std::nullopt;
}

QString result_line(double amount, const QString& from, double value, const QString& to) {
    // A double always has a text; only huge integers have none.
    const std::string amount_text = calc::number_to_text(calc::Number(amount)).value_or("nan");
    const std::string value_text = fixed_four(value);
    QString line;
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
    const double euros = *value / *from_rate;
    return result_line(*value, from, euros * *to_rate, to);
}

QString convert_unit_text(std::span<const UnitFactor> units, const QString& amount,
                          const QString& from, const QString& to) {
    const std::optional<double> value = read_amount(amount);
    const std::optional<double> from_factor = factor_of(units, from);
    const std::optional<double> to_factor = factor_of(units, to);
    if (!value || !from_factor || !to_factor) return QString::fromLatin1(CONVERSION_ERROR);
    const double base = *value * *from_factor;
    return result_line(*value, from, base / *to_factor, to);
}

}  // namespace convert
