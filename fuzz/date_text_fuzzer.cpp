// The date reader against a plain reading of its rules and the calendar:
// the same texts accepted and the same day as std::chrono gives for the fields
// read; the panel's difference to a fixed day agrees; and the day written back
// as dd/mm/yyyy reads as the same day.
#include <QDate>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "reader_reference.h"
#include "text/date_text.h"

namespace ref = fuzz_reference;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = ref::input_text(data, size);
    const std::optional<std::chrono::sys_days> read = typed_text::read_date_text(text);
    const std::optional<std::chrono::sys_days> expected = ref::date(ref::code_points(text));
    if (read.has_value() != expected.has_value())
        ref::fail(read ? "accepted against the rules" : "rejected against the rules", text);

    const QString difference = typed_text::date_difference_text(text, u"01/01/2000");
    if (!read) {
        if (difference != QStringLiteral("Format de date invalide (jj/mm/aaaa)"))
            ref::fail("no error text for a bad date", text);
        return 0;
    }
    if (*read != *expected) ref::fail("another day", text);

    using namespace std::chrono;
    const long long days = (sys_days{year{2000} / January / 1} - *read).count();
    if (difference != QStringLiteral("Difference : %1 jour(s)").arg(days))
        ref::fail("a wrong difference", text);

    const year_month_day ymd{*read};
    const QDate qdate(static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                      static_cast<int>(unsigned(ymd.day())));
    const std::optional<sys_days> again =
        typed_text::read_date_text(typed_text::date_to_text(qdate));
    if (!again || *again != *read) ref::fail("the written date reads otherwise", text);
    return 0;
}
