// How long a text each entry field takes, and why. A paste or edit that would
// make a field's text longer than its bound is refused whole (BoundText::bind):
// the field keeps its text. Texts the program sets itself are never cut.
#pragma once

#include <cstddef>

#include "calc/number.h"

// The texts the program shows that a user may copy into a field.
// A result on the display: an integer of up to 4300 digits and its sign.
inline constexpr std::size_t LONGEST_RESULT = calc::MAX_DECIMAL_DIGITS + 1;
// A programmer row of the largest value: "-0b" and 14,285 binary digits
// (4300 decimal digits hold under 4300 * log2(10) = 14,284.3 bits). The longest
// text the program shows anywhere.
inline constexpr std::size_t LONGEST_BINARY_ROW =
    3 + (calc::MAX_DECIMAL_DIGITS * 33220 + 9999) / 10000;
// The programmer's longest number: 4300 digits, "_" between each two, a sign.
inline constexpr std::size_t LONGEST_INTEGER_TEXT = 2 * calc::MAX_DECIMAL_DIGITS;

// The display, f(x), the programmer entry and the three amounts take numbers and
// expressions, so any text shown above may be pasted into any of them and meet
// that field's own answer ("Erreur", "Expression invalide", ...). One bound for
// all four, with room, so that one of them also takes what another holds (the
// text of f(x) into the display). A field laid out and drawn at this length
// still answers a key press within a frame.
inline constexpr int NUMBER_TEXT_MAX_LENGTH = 16384;
static_assert(NUMBER_TEXT_MAX_LENGTH >= LONGEST_BINARY_ROW + 2000);
static_assert(LONGEST_BINARY_ROW >= LONGEST_INTEGER_TEXT && LONGEST_BINARY_ROW >= LONGEST_RESULT);

// The display takes what the user types or pastes into it; the engine's own
// expression, which keys can make longer, is never cut.
inline constexpr int DISPLAY_MAX_LENGTH = NUMBER_TEXT_MAX_LENGTH;
inline constexpr int FUNCTION_MAX_LENGTH = NUMBER_TEXT_MAX_LENGTH;
// Valid texts may carry any amount of white space around the number; 16,384
// leaves some 7,800 characters of it beside the longest number.
inline constexpr int PROGRAMMER_MAX_LENGTH = NUMBER_TEXT_MAX_LENGTH;
// An amount may have any number of digits; a longer one than this is no
// amount a user types, and the longest converted value shown is some 320.
inline constexpr int AMOUNT_MAX_LENGTH = NUMBER_TEXT_MAX_LENGTH;

// A date has at most 15 UTF-16 units (two for each digit beyond the BMP); the
// date panel shows nothing longer than its 36-character error text. 64 leaves
// room for a date copied with blanks or a word around it.
inline constexpr int DATE_MAX_LENGTH = 64;

// An entry's undo history keeps about one record per character typed, pasted
// or deleted. It is dropped once the edits since it was last dropped have
// inserted and removed this many characters in all, so it never grows without
// bound: some twenty bytes a character, under 2 MiB a field. That is twice the
// longest text replaced wholesale, far more than any hand editing.
inline constexpr int UNDO_HISTORY_CHARACTERS = 2 * NUMBER_TEXT_MAX_LENGTH;
