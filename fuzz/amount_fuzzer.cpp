// The converters' amount reader against a plain reading of its rules whose value
// comes from std::from_chars: the same texts accepted, the same double (NaNs
// compare as NaN, whatever their sign); a conversion fails exactly when the
// reading does, and its line starts with the amount's canonical text.
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "calc/formatting.h"
#include "reader_reference.h"
#include "text/conversion.h"

namespace ref = fuzz_reference;

namespace {

bool same(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = ref::input_text(data, size);
    const std::optional<double> read = typed_text::read_amount(text);
    const std::optional<double> expected = ref::amount(ref::code_points(text));
    if (read.has_value() != expected.has_value())
        ref::fail(read ? "accepted against the rules" : "rejected against the rules", text);
    if (read && !same(*read, *expected)) ref::fail("another value", text);

    const QString line =
        typed_text::convert_unit_text(typed_text::LENGTH_TO_M, text, "Mile", "Pouce");
    if (!read) {
        if (line != QString::fromLatin1(typed_text::CONVERSION_ERROR))
            ref::fail("no error text for a bad amount", text);
        return 0;
    }
    const std::string amount = calc::number_to_text(calc::Number(*read)).value_or("");
    if (amount.empty() || !line.startsWith(QString::fromStdString(amount + " Mile = ")) ||
        !line.endsWith(QStringLiteral(" Pouce")))
        ref::fail("a result line of another amount", text);
    return 0;
}
