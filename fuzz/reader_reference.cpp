/*
 * Decodes fuzz bytes into text, then reads that text as an integer, a date or an amount by
 * scanning it by hand, leaving the final conversion to GMP, std::chrono or std::from_chars.
 * Callers go from input_text to code_points and on to a reader, so the scanning sees whole
 * characters instead of UTF-16 units. A reader accepts only if it consumes the entire text, and
 * otherwise returns nullopt. Integers and amounts share digit_run, which rewrites decimal digits
 * of any script as the ASCII the libraries expect.
 */
#include "reader_reference.h"

#include <QChar>
#include <QList>
#include <QStringView>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace fuzz_reference {

QString input_text(const std::uint8_t* data, std::size_t size) {
    // A leading FF FE selects little-endian UTF-16, which lets lone surrogates into the text; the
    // bytes 41 00 after it give U+0041. An odd last byte is dropped.
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
        QString text;
        for (std::size_t i = 2; i + 1 < size; i += 2)
            text += QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
        return text;
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

std::u32string code_points(const QString& text) {
    std::u32string points;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            points += QChar::surrogateToUcs4(unit, text[i + 1].unicode());
            ++i;
        } else {
            // A lone surrogate becomes U+FFFD, which is neither a space nor a digit. A proper pair
            // such as D835 DFD7 was joined above into U+1D7D7, a decimal digit worth 9.
            points += QChar::isSurrogate(unit) ? char32_t{0xFFFD} : char32_t{unit};
        }
    }
    return points;
}

bool is_space(char32_t c) {
    static constexpr char32_t LISTED[] = {U' ',   U'\t',  U'\n',  U'\v',  U'\f',  U'\r',  0x0085,
                                          0x00A0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    for (const char32_t s : LISTED)
        if (c == s) return true;
    return c >= 0x2000 && c <= 0x200A;
}

int digit(char32_t c) {
    // The category test keeps out characters that merely look numeric, such as superscript two,
    // which Unicode does not class as a decimal digit.
    if (c > 0x10FFFF || QChar::category(c) != QChar::Number_DecimalDigit) return -1;
    return QChar::digitValue(c);
}

bool is_ascii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

namespace {

// A run of digits with single underscores between two of them, appended as
// ASCII; `at` moves past it. Returns the number of digits.
std::size_t digit_run(const std::u32string& text, std::size_t& at, std::string& ascii) {
    std::size_t count = 0;
    // "1_2" appends "12" and counts 2. "1__2" stops at the first underscore with a count of 1, and
    // the caller then rejects the text because `at` is not at its end.
    while (at < text.size()) {
        if (digit(text[at]) >= 0) {
            ascii += static_cast<char>('0' + digit(text[at++]));
            ++count;
        } else if (text[at] == U'_' && count > 0 && at + 1 < text.size() &&
                   digit(text[at + 1]) >= 0) {
            ++at;
        } else {
            break;
        }
    }
    return count;
}

bool ascii_digit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

}  // namespace

std::optional<mpz_class> integer(const std::u32string& text) {
    std::size_t at = 0;
    while (at < text.size() && is_space(text[at])) ++at;
    std::string ascii;
    if (at < text.size() && (text[at] == U'+' || text[at] == U'-')) {
        // Only the minus is copied, since mpz_set_str takes no leading plus.
        if (text[at] == U'-') ascii += '-';
        ++at;
    }
    const std::size_t count = digit_run(text, at, ascii);
    while (at < text.size() && is_space(text[at])) ++at;
    // The limit counts digits, leading zeros included, but not the sign or underscores.
    if (count == 0 || count > 4300 || at != text.size()) return std::nullopt;
    mpz_class value;
    if (mpz_set_str(value.get_mpz_t(), ascii.c_str(), 10) != 0) return std::nullopt;
    return value;
}

std::optional<std::chrono::sys_days> date(const std::u32string& text) {
    // Reading past the end yields 0, which matches no digit, space or slash below, so short texts
    // fall through to nullopt without separate length checks.
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : char32_t{0}; };
    std::size_t i = 0;
    int day = 0;
    // The day forms do not overlap: a space and 1-9, one ASCII digit before a slash, 1 or 2
    // followed by a decimal digit of any script, or 0 or 3 followed by an ASCII digit. Values such
    // as 0 or 39 get through here and are refused by the calendar check.
    if (at(0) == U' ' && at(1) >= U'1' && at(1) <= U'9') {
        day = static_cast<int>(at(1) - U'0');
        i = 2;
    } else if (ascii_digit(at(0)) && at(1) == U'/') {
        day = static_cast<int>(at(0) - U'0');
        i = 1;
    } else if ((at(0) == U'1' || at(0) == U'2') && digit(at(1)) >= 0) {
        day = static_cast<int>(at(0) - U'0') * 10 + digit(at(1));
        i = 2;
    } else if ((at(0) == U'0' || at(0) == U'3') && ascii_digit(at(1))) {
        day = static_cast<int>(at(0) - U'0') * 10 + static_cast<int>(at(1) - U'0');
        i = 2;
    } else {
        return std::nullopt;
    }
    if (at(i++) != U'/') return std::nullopt;
    int month = 0;
    // Both month digits must be ASCII, unlike the second digit of a day in the tens or twenties.
    // "00" and "13" pass this step and fail the range test.
    if (ascii_digit(at(i)) && at(i + 1) == U'/') {
        month = static_cast<int>(at(i) - U'0');
        i += 1;
    } else if (ascii_digit(at(i)) && ascii_digit(at(i + 1))) {
        month = static_cast<int>(at(i) - U'0') * 10 + static_cast<int>(at(i + 1) - U'0');
        i += 2;
    } else {
        return std::nullopt;
    }
    if (at(i++) != U'/') return std::nullopt;
    int year = 0;
    // Exactly four digits of any script: "0024" is the year 24, while "24" is refused.
    for (int k = 0; k < 4; ++k, ++i) {
        if (i >= text.size() || digit(text[i]) < 0) return std::nullopt;
        year = year * 10 + digit(text[i]);
    }
    if (i != text.size()) return std::nullopt;
    // This must precede the table lookup, as it keeps month - 1 within DAYS.
    if (day < 1 || month < 1 || month > 12 || year < 1) return std::nullopt;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 29 February passes for 2024, where the limit is 28 + 1, but not for 1900, which is divisible
    // by 100 and not by 400.
    if (day > DAYS[month - 1] + (month == 2 && leap ? 1 : 0)) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{year},
                                          std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    if (!ymd.ok()) std::abort();  // the calendar rules and std::chrono disagree
    return std::chrono::sys_days{ymd};
}

std::optional<double> amount(const std::u32string& original) {
    std::u32string text = original;
    // "1,5" therefore reads as 1.5, while "1,2.3" becomes "1.2.3" and is rejected at the second
    // point.
    for (char32_t& c : text)
        if (c == U',') c = U'.';
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && is_space(text[begin])) ++begin;
    while (end > begin && is_space(text[end - 1])) --end;
    // The sign is kept apart because from_chars accepts no leading plus; applying it at the end
    // also covers the words and turns "-0" into negative zero.
    bool negative = false;
    if (begin < end && (text[begin] == U'+' || text[begin] == U'-')) {
        negative = text[begin] == U'-';
        ++begin;
    }
    const std::u32string body = text.substr(begin, end - begin);
    std::string lower;
    for (const char32_t c : body) {
        if (c >= 0x80) {
            // Clearing the copy rules out a match with the words below, but `body` is untouched,
            // so non-ASCII digits are still read as a number.
            lower.clear();
            break;
        }
        lower += static_cast<char>(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c);
    }
    double magnitude = 0.0;
    if (lower == "inf" || lower == "infinity") {
        magnitude = HUGE_VAL;
    } else if (lower == "nan") {
        magnitude = std::nan("");
    } else {
        std::size_t at = 0;
        std::string ascii;
        // Digits are totalled over both sides of the point, so "5." and ".5" are accepted and "."
        // alone is not.
        std::size_t digits = digit_run(body, at, ascii);
        if (at < body.size() && body[at] == U'.') {
            ascii += '.';
            ++at;
            digits += digit_run(body, at, ascii);
        }
        if (digits == 0) return std::nullopt;
        if (at < body.size() && (body[at] == U'e' || body[at] == U'E')) {
            ascii += 'e';
            ++at;
            if (at < body.size() && (body[at] == U'+' || body[at] == U'-'))
                ascii += static_cast<char>(body[at++]);
            // An exponent mark needs digits after it: "1e" is refused as a whole instead of being
            // read as 1.
            if (digit_run(body, at, ascii) == 0) return std::nullopt;
        }
        if (at != body.size()) return std::nullopt;
        const char* first = ascii.data();
        const char* last = first + ascii.size();
        const auto [stop, error] = std::from_chars(first, last, magnitude);
        if (error == std::errc::result_out_of_range) {
            // from_chars gives no value beyond the range: glibc's strtod, also
            // correctly rounded, tells an infinity from a zero.
            magnitude = std::strtod(ascii.c_str(), nullptr);
        } else if (error != std::errc{} || stop != last) {
            std::abort();  // the grammar above is narrower than from_chars's
        }
    }
    return negative ? -magnitude : magnitude;
}

void fail(const char* what, const QString& text) {
    // The excerpt is cut to 300 UTF-16 units, whereas the length printed is that of the full text.
    const QByteArray utf8 = text.left(300).toUtf8();
    std::fprintf(stderr, "invariant broken: %s\ntext (%lld UTF-16 units): %s\n", what,
                 static_cast<long long>(text.size()), utf8.constData());
    std::abort();
}

}  // namespace fuzz_reference
