// Second, deliberately plain readings of the three text forms, written from the
// rules rather than from the readers: the fuzz targets compare the readers with
// them on every input. They work on whole code-point strings and take digit
// values straight from Qt's Unicode tables, and the number values from GMP's
// and the standard library's own readers.
#pragma once

#include <gmpxx.h>

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz_reference {

// The fuzzer's bytes as a text: UTF-8, or after the two bytes FF FE (never
// valid UTF-8) raw UTF-16 code units, so that lone surrogates occur too.
QString input_text(const std::uint8_t* data, std::size_t size);

// The text's code points, a lone surrogate as U+FFFD.
std::u32string code_points(const QString& text);

// The readers' white space, from its list: blank, \t \n \v \f \r, U+0085,
// U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
bool is_space(char32_t c);

// The value of a character of category Nd, else -1.
int digit(char32_t c);

// Whether every code unit is ASCII.
bool is_ascii(const QString& text);

std::optional<mpz_class> integer(const std::u32string& text);
std::optional<std::chrono::sys_days> date(const std::u32string& text);
std::optional<double> amount(const std::u32string& text);

// Writes the failure and the input, then aborts so that libFuzzer keeps the input.
[[noreturn]] void fail(const char* what, const QString& text);

}  // namespace fuzz_reference
