// The Programmer panel's integer reader against a plain reading of its rules:
// the same texts accepted, the same values (GMP's own reader gives them), never
// more than 4300 digits; on ASCII texts GMP reads the accepted digits itself;
// and each accepted value's three forms read back, in their bases, as the value.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "reader_reference.h"
#include "text/integer_text.h"

namespace ref = fuzz_reference;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = ref::input_text(data, size);
    const std::optional<mpz_class> read = typed_text::read_integer_text(text);
    const std::optional<mpz_class> expected = ref::integer(ref::code_points(text));
    if (read.has_value() != expected.has_value())
        ref::fail(read ? "accepted against the rules" : "rejected against the rules", text);
    if (!read) return 0;
    if (*read != *expected) ref::fail("a different value", text);
    static const mpz_class limit = [] {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, 4300);
        return power;
    }();
    if (abs(*read) >= limit) ref::fail("more than 4300 digits", text);

    if (ref::is_ascii(text)) {
        // GMP ignores white space and takes no "+" or "_": give it the rest.
        std::string digits;
        for (const QChar c : text)
            if (c != u'_' && c != u'+') digits += static_cast<char>(c.unicode());
        mpz_class gmp;
        if (mpz_set_str(gmp.get_mpz_t(), digits.c_str(), 10) != 0 || gmp != *read)
            ref::fail("GMP reads the text otherwise", text);
    }

    for (const int base : {2, 8, 16}) {
        const std::string form = typed_text::integer_form(*read, base).toStdString();
        const bool negative = !form.empty() && form[0] == '-';
        const std::size_t digits_at = negative ? 3 : 2;
        mpz_class back;
        if (form.size() <= digits_at ||
            mpz_set_str(back.get_mpz_t(), form.c_str() + digits_at, base) != 0)
            ref::fail("a form that does not read back", text);
        if ((negative ? -back : back) != *read || (negative && *read == 0))
            ref::fail("a form of another value", text);
    }
    return 0;
}
