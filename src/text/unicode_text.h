// The character rules shared by the readers of typed integers, dates and
// amounts, the one reading of a UTF-16 text as code points, and the one reading
// of the white space and sign around a number.
#pragma once

#include <QStringView>
#include <cstddef>

// The readers of typed text and the texts built on them (src/text/).
namespace typed_text {

// White space for the readers: blank, \t \n \v \f \r, and U+0085, U+00A0, U+1680,
// U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F, U+3000. Not the separators
// U+001C to U+001F, not the zero-width space U+200B. All of them lie in the
// first 64K, so half a surrogate pair is never white space.
bool is_space(char32_t c);

// The value of a decimal digit of any script (Unicode category Nd), or -1.
// ASCII is answered inline: it is nearly every character the readers see.
int digit_value_beyond_ascii(char32_t c);
inline int digit_value(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    return c < 0x80 ? -1 : digit_value_beyond_ascii(c);
}

// Walks a UTF-16 text code point by code point, in place (an entry may hold a
// megabyte, and a reader that stops early must not pay for the rest). Each
// code point is decoded once, when the iterator reaches it; a lone surrogate
// reads as U+FFFD, which no reader accepts.
class CodePointIterator {
public:
    CodePointIterator() = default;
    CodePointIterator(const char16_t* at, const char16_t* end) : at_(at), end_(end) { decode(); }

    char32_t operator*() const { return point_; }
    CodePointIterator& operator++() {
        at_ += width_;
        decode();
        return *this;
    }
    // Iterators over the same text compare by position.
    bool operator==(const CodePointIterator& other) const { return at_ == other.at_; }

    // The UTF-16 unit where the current code point starts.
    const char16_t* unit() const { return at_; }

private:
    void decode() {
        if (at_ == end_) return;
        const char16_t first = *at_;
        width_ = 1;
        if (first < 0xD800 || first > 0xDFFF) {
            point_ = first;
        } else if (first <= 0xDBFF && at_ + 1 != end_ && at_[1] >= 0xDC00 && at_[1] <= 0xDFFF) {
            point_ = 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (at_[1] - 0xDC00);
            width_ = 2;
        } else {
            point_ = 0xFFFD;
        }
    }

    const char16_t* at_ = nullptr;
    const char16_t* end_ = nullptr;
    char32_t point_ = 0;
    std::ptrdiff_t width_ = 1;
};

// The code points of a text, for range-for and for the readers' iterator pairs.
class CodePoints {
public:
    explicit CodePoints(QStringView text)
        : begin_(text.utf16(), text.utf16() + text.size()),
          end_(text.utf16() + text.size(), text.utf16() + text.size()) {}
    CodePointIterator begin() const { return begin_; }
    CodePointIterator end() const { return end_; }

private:
    CodePointIterator begin_;
    CodePointIterator end_;
};

// A typed number's text without the white space around it, after its
// optional "+" or "-": the integer and amount readers read it so.
struct SignedText {
    CodePointIterator begin;  // after the leading white space and the sign
    CodePointIterator end;    // at the trailing white space
    bool negative = false;    // the sign was "-"
};
SignedText signed_text(QStringView text);

}  // namespace typed_text
