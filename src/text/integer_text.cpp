#include "text/integer_text.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/number.h"
#include "calc/numerals.h"
#include "text/unicode_text.h"

namespace typed_text {

std::optional<mpz_class> read_integer_text(QStringView text) {
    const SignedText body = signed_text(text);

    // The digits as ASCII, for GMP. A digit beyond the limit ends the run and
    // fails, so a megabyte of digits costs no more than 4301 of them.
    char digits[calc::MAX_DECIMAL_DIGITS];
    std::size_t count = 0;
    bool too_many = false;
    const auto digit = [](char32_t c) { return digit_value(c); };
    const CodePointIterator at =
        calc::numerals::digit_run(body.begin, body.end, digit, [&](int value) {
            too_many = count == calc::MAX_DECIMAL_DIGITS;
            if (!too_many) digits[count++] = static_cast<char>('0' + value);
            return !too_many;
        });
    if (count == 0 || too_many || at != body.end) return std::nullopt;

    mpz_class integer = calc::numerals::decimal_integer(std::string_view(digits, count));
    if (body.negative) integer = -integer;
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

}  // namespace typed_text
