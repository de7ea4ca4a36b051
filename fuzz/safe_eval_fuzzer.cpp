// safe_eval on any text, as the calculator calls it (no bindings). Beyond not
// crashing: the value is exactly the independent oracle's (kind and bits or
// digits, or a failure from both), wherever the oracle decides; compiling
// once and evaluating agrees with safe_eval and gives the
// same Number every time; a result has a text exactly when it may (an integer of
// more than 4300 digits has none); that text reads back as the same Number, and
// so does the text "=" shows (rounded to 10 places), which rounds to itself.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calc/expression.h"
#include "calc/formatting.h"
#include "calc/number.h"
#include "value_oracle.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "invariant broken: %s\ntext (%zu bytes): %.*s\n", what, text.size(),
                 static_cast<int>(text.size() > 300 ? 300 : text.size()), text.data());
    std::abort();
}

bool reads_back(const calc::Number& value) {
    return value.is_integer() || std::isfinite(value.real());
}

// The text of `value`, present exactly when the value may have one; when it
// stands for a number, evaluating it gives `value` back.
void check_text(const calc::Number& value, std::string_view source, const char* what) {
    const std::optional<std::string> text = calc::number_to_text(value);
    if (value.is_integer()) {
        static const mpz_class limit = [] {
            mpz_class power;
            mpz_ui_pow_ui(power.get_mpz_t(), 10, calc::MAX_DECIMAL_DIGITS);
            return power;
        }();
        const bool fits = abs(value.integer()) < limit;
        if (fits != text.has_value()) fail(what, source);
    } else if (!text) {
        fail(what, source);
    }
    if (!text || !reads_back(value)) return;
    const calc::Result again = calc::safe_eval(*text);
    if (!again || !(*again == value)) fail(what, source);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const calc::Result result = calc::safe_eval(text);
    if (const oracle::Verdict expected = oracle::evaluate(text);
        oracle::decides(expected, result) && !oracle::agrees(expected, result)) {
        fail(result ? (expected.result ? "safe_eval's value differs from the oracle's"
                                       : "safe_eval succeeds where the oracle fails")
                    : "safe_eval fails where the oracle gives a value",
             text);
    }

    const std::optional<calc::Expression> compiled = calc::Expression::compile(text);
    if (result && !compiled) fail("safe_eval succeeds on a text that does not compile", text);
    if (compiled) {
        const calc::Result first = compiled->evaluate();
        const calc::Result second = compiled->evaluate();
        if (!(first == result)) fail("compile and evaluate differ from safe_eval", text);
        if (!(second == first)) fail("a second evaluation differs", text);
    }
    // "^" is another way to write "**".
    std::string caret(text);
    for (std::size_t at = caret.find("**"); at != std::string::npos; at = caret.find("**", at))
        caret.replace(at, 2, "^");
    if (!(calc::safe_eval(caret) == result)) fail("\"^\" and \"**\" differ", text);
    if (!result) return 0;

    // Parentheses only group: below the nesting limit, "(text)" is the same.
    int depth = 0;
    int deepest = 0;
    for (const char c : text) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        deepest = std::max(deepest, depth);
    }
    if (deepest < 200 && !(calc::safe_eval("(" + std::string(text) + ")") == result))
        fail("parentheses around the text change its value", text);

    check_text(*result, text, "a result's text does not read back as the result");
    const calc::Number shown = calc::round_places(*result, 10);
    check_text(shown, text, "the rounded result's text does not read back");
    if (!(calc::round_places(shown, 10) == shown)) fail("rounding is not idempotent", text);
    return 0;
}
