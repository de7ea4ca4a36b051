// The Scientific panel: a second keypad over the same engine, with the nine function keys.
#include "keypad/key_table.h"
#include "keypad/keypad_panel.h"

namespace {

using enum engine::Operation;
using enum engine::Function;

// "(" and ")" keep the plain face here.
constexpr KeyDef SCIENTIFIC_KEYS[] = {
    {.row = 0, .label = "sin", .action = apply_function, .func = sine},
    {.row = 0, .label = "cos", .action = apply_function, .func = cosine},
    {.row = 0, .label = "tan", .action = apply_function, .func = tangent},
    {.row = 0, .label = "pi"},

    {.row = 1, .label = "ln", .action = apply_function, .func = natural_log},
    {.row = 1, .label = "log", .action = apply_function, .func = decimal_log},
    {.row = 1, .label = "sqrt", .action = apply_function, .func = square_root},
    {.row = 1, .label = "e"},

    {.row = 2, .label = "x^2", .action = apply_function, .func = square},
    {.row = 2, .label = "x^y", .text = "**"},
    {.row = 2, .label = "1/x", .action = apply_function, .func = reciprocal},
    {.row = 2, .label = "n!", .action = apply_function, .func = factorial},

    {.row = 3, .label = "%", .action = apply_percent, .face = OPERATOR_FACE},
    {.row = 3, .label = "("},
    {.row = 3, .label = ")"},
    {.row = 3, .label = "=", .action = calculate, .face = ACCENT},

    {.row = 4, .label = "7"},
    {.row = 4, .label = "8"},
    {.row = 4, .label = "9"},
    {.row = 4, .label = "/", .face = OPERATOR_FACE},
    {.row = 5, .label = "4"},
    {.row = 5, .label = "5"},
    {.row = 5, .label = "6"},
    {.row = 5, .label = "*", .face = OPERATOR_FACE},
    {.row = 6, .label = "1"},
    {.row = 6, .label = "2"},
    {.row = 6, .label = "3"},
    {.row = 6, .label = "-", .face = OPERATOR_FACE},
    {.row = 7, .label = "C", .action = clear_all, .face = DANGER},
    {.row = 7, .label = "0"},
    {.row = 7, .label = "."},
    {.row = 7, .label = "+", .face = OPERATOR_FACE},
};

}  // namespace

// The constructor walks the table once and goes back to column 0 whenever the row number changes,
// so the entries of one row must stay together: a row split in two would put its later keys over
// its first ones. The last entry's row also places the stretch: it is 7 here, so row 8 takes the
// spare height. A key is found by its label, as in key("x^y"), not by the "**" it carries as text.
KeypadPanel* KeypadPanel::_build_scientific_frame(CalculatorEngine& engine, QWidget* parent) {
    // The array converts to a span that carries its length, so adding a key changes no count here.
    // A parent widget deletes the panel; with a null parent that is left to the caller.
    return new KeypadPanel(engine, SCIENTIFIC_KEYS, parent);
}
