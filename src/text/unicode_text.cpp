#include "text/unicode_text.h"

#include <QChar>

namespace typed_text {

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

int digit_value_beyond_ascii(char32_t c) {
    if (QChar::category(c) != QChar::Number_DecimalDigit) return -1;
    return QChar::digitValue(c);
}

SignedText signed_text(QStringView text) {
    // The text is read in place, so a megabyte entry is never copied. White
    // space lies in the first 64K, so the end can be trimmed a unit at a time.
    const char16_t* first = text.utf16();
    const char16_t* last = first + text.size();
    while (last != first && is_space(last[-1])) --last;
    SignedText body{CodePointIterator(first, last), CodePointIterator(last, last)};
    while (body.begin != body.end && is_space(*body.begin)) ++body.begin;
    if (body.begin != body.end && (*body.begin == U'+' || *body.begin == U'-')) {
        body.negative = *body.begin == U'-';
        ++body.begin;
    }
    return body;
}

}  // namespace typed_text
