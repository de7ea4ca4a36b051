#include "tools/integer_text.h"

#include <QChar>
#include <cstddef>
#include <string>

#include "app/unicode_text.h"
#include "calc/number.h"

namespace {

// The code points of a text, read in place: the entry may hold thousands of
// blanks, and a refresh must not copy them.
class CodePoints {
public:
    explicit CodePoints(QStringView text) : text_(text) {}

    bool at_end() const { return at_ == text_.size(); }
    // The code point at the cursor (not at the end); a lone surrogate is U+FFFD,
    // which no reader accepts.
    char32_t peek() const {
        const char16_t unit = text_[at_].unicode();
        if (!QChar::isSurrogate(unit)) return unit;
        if (QChar::isHighSurrogate(unit) && at_ + 1 < text_.size() &&
            QChar::isLowSurrogate(text_[at_ + 1].unicode()))
            return QChar::surrogateToUcs4(unit, text_[at_ + 1].unicode());
        return 0xFFFD;
    }
    void skip() { at_ += QChar::requiresSurrogates(peek()) ? 2 : 1; }
    // Whether the code point after the one at the cursor is a digit.
    bool digit_follows() const {
        CodePoints next = *this;
        next.skip();
        return !next.at_end() && unicode_text::digit_value(next.peek()) >= 0;
    }
    void skip_spaces() {
        while (!at_end() && unicode_text::is_space(peek())) skip();
    }

private:
    QStringView text_;
    qsizetype at_ = 0;
};

}  // namespace

std::optional<mpz_class> read_integer_text(QStringView text) {
    CodePoints in(text);
    in.skip_spaces();
    bool negative = false;
    if (!in.at_end() && (in.peek() == U'+' || in.peek() == U'-')) {
        negative = in.peek() == U'-';
        in.skip();
    }

    // The digits as ASCII, for GMP. A digit beyond the limit fails at once, so a
    // megabyte of digits costs no more than 4301 of them.
    char digits[calc::MAX_DECIMAL_DIGITS + 1];
    std::size_t count = 0;
    while (!in.at_end()) {
        const char32_t c = in.peek();
        if (c == U'_' && count > 0 && in.digit_follows()) {  // "_" only between two digits
            in.skip();
            continue;
        }
        const int value = unicode_text::digit_value(c);
        if (value < 0) break;
        if (count == calc::MAX_DECIMAL_DIGITS) return std::nullopt;
        digits[count++] = static_cast<char>('0' + value);
        in.skip();
    }
    if (count == 0) return std::nullopt;
    in.skip_spaces();
    if (!in.at_end()) return std::nullopt;

    mpz_class integer;
    if (count <= 19) {  // fits an unsigned long: skip GMP's text reader
        unsigned long small = 0;
        for (std::size_t i = 0; i < count; ++i)
            small = small * 10 + static_cast<unsigned long>(digits[i] - '0');
        integer = small;
    } else {
        digits[count] = '\0';
        mpz_set_str(integer.get_mpz_t(), digits, 10);
    }
    if (negative) integer = -integer;
    return integer;
}

QString integer_form(const mpz_class& value, int base) {
    const char* prefix = base == 2 ? "0b" : base == 8 ? "0o" : "0x";
    // |value| without a copy: the same limbs, read-only.
    mpz_t magnitude;
    mpz_roinit_n(magnitude, mpz_limbs_read(value.get_mpz_t()),
                 static_cast<mp_size_t>(mpz_size(value.get_mpz_t())));

    std::string text = sgn(value) < 0 ? "-" : "";
    text += prefix;
    const std::size_t at = text.size();
    // Exact for a power-of-two base; one more byte for GMP's terminating NUL.
    const std::size_t digits = mpz_sizeinbase(magnitude, base);
    text.resize(at + digits + 1);
    mpz_get_str(text.data() + at, base, magnitude);
    text.resize(at + digits);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
