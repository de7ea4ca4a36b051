/*
 * Classifies single code points and splits UTF-16 text into them, so that characters beyond U+FFFF
 * count as one.
 */
#include "app/unicode_text.h"

#include <QChar>
#include <QList>
#include <QStringView>

namespace unicode_text {

bool is_space(char32_t c) {
    switch (c) {
        case U' ':
        case U'\t':
        case U'\n':
        case U'\v':
        case U'\f':
        case U'\r':
        case 0x0085:
        case 0x00A0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

int digit_value(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    // The category test admits only Nd: U+0663 gives 3, while superscript two (U+00B2) gives -1.
    if (c < 0x80 || QChar::category(c) != QChar::Number_DecimalDigit) return -1;
    return QChar::digitValue(c);
}

std::u32string code_points(const QString& text) {
    std::u32string points;
    // The UTF-16 length is an upper bound, as a surrogate pair becomes one point.
    points.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t c : QStringView(text).toUcs4()) points.push_back(c);
    return points;
}

}  // namespace unicode_text
