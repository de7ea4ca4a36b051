#include "text/date_text.h"

#include "text/unicode_text.h"

namespace typed_text {

namespace {

// The longest date text: "15/12/2024" with its second day digit and its four year
// digits beyond the BMP, two UTF-16 units each. Longer texts fail unread.
constexpr qsizetype MAX_DATE_UNITS = 15;

// Reads the characters of one date text from left to right.
class DateReader {
public:
    explicit DateReader(QStringView text) : points_(text), at_(points_.begin()) {}

    bool at_end() const { return at_ == points_.end(); }
    // Consumes `c` if it is next.
    bool take(char32_t c) {
        if (!next_is(c)) return false;
        ++at_;
        return true;
    }
    bool next_is(char32_t c) const { return !at_end() && *at_ == c; }
    // The value of the next character if it is an ASCII digit (consumed), else -1.
    int ascii_digit() {
        if (at_end() || *at_ < U'0' || *at_ > U'9') return -1;
        const int value = static_cast<int>(*at_ - U'0');
        ++at_;
        return value;
    }
    // The value of the next character if it is a decimal digit of any script (consumed), else -1.
    int any_digit() {
        if (at_end()) return -1;
        const int value = digit_value(*at_);
        if (value >= 0) ++at_;
        return value;
    }

private:
    CodePoints points_;
    CodePointIterator at_;
};

int read_day(DateReader& in) {
    if (in.take(U' ')) return in.ascii_digit();  // " 5": one blank, one digit (" 0" fails below)
    const int first = in.ascii_digit();
    if (first < 0 || in.next_is(U'/')) return first;
    // Only "10" to "29" take a second digit of another script.
    const int second = (first == 1 || first == 2) ? in.any_digit() : in.ascii_digit();
    return second < 0 ? -1 : first * 10 + second;
}

int read_month(DateReader& in) {
    const int first = in.ascii_digit();
    if (first < 0 || in.next_is(U'/')) return first;
    const int second = in.ascii_digit();
    return second < 0 ? -1 : first * 10 + second;
}

int read_year(DateReader& in) {
    int year = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = in.any_digit();
        if (digit < 0) return -1;
        year = year * 10 + digit;
    }
    return year;
}

}  // namespace

std::optional<std::chrono::sys_days> read_date_text(QStringView text) {
    if (text.size() > MAX_DATE_UNITS) return std::nullopt;
    DateReader in(text);
    const int day = read_day(in);
    if (day < 1 || day > 31 || !in.take(U'/')) return std::nullopt;
    const int month = read_month(in);
    if (month < 1 || month > 12 || !in.take(U'/')) return std::nullopt;
    const int year = read_year(in);
    if (year < 1 || !in.at_end()) return std::nullopt;

    // std::chrono's calendar is the proleptic Gregorian one, with no gap in 1582.
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days{date};
}

QString date_to_text(QDate date) {
    return QString::asprintf("%02d/%02d/%04d", date.day(), date.month(), date.year());
}

QString date_difference_text(QStringView start, QStringView end) {
    const auto from = read_date_text(start);
    const auto to = read_date_text(end);
    if (!from || !to) return QString::fromLatin1(DATE_FORMAT_ERROR);
    const long long days = (*to - *from).count();
    return QLatin1String(DATE_DIFFERENCE_HEAD) + QString::number(days) +
           QLatin1String(DATE_DIFFERENCE_TAIL);
}

}  // namespace typed_text
