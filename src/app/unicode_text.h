// The character rules shared by the readers of typed numbers and dates
// (programmer, date and converter panels).
#pragma once

#include <QString>
#include <string>

namespace unicode_text {

// White space for the readers: blank, \t \n \v \f \r, and U+0085, U+00A0, U+1680,
// U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F, U+3000. Not the separators
// U+001C to U+001F, not the zero-width space U+200B.
bool is_space(char32_t c);

// The value of a decimal digit of any script (Unicode category Nd), or -1.
int digit_value(char32_t c);

// The text as code points; a lone surrogate becomes U+FFFD, which no reader accepts.
std::u32string code_points(const QString& text);

}  // namespace unicode_text
