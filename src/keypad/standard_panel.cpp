// The Standard panel: the display over 26 keys in 7 rows of 4.
#include "keypad/key_table.h"
#include "keypad/keypad_panel.h"

namespace {

using enum engine::Operation;

// Order matters: a key starts in the column where the colspans before it in its row end. In row 6
// the erase key covers columns 0 to 2, so "=" lands in column 3 and the row is as wide as the
// four-key rows above.
constexpr KeyDef STANDARD_KEYS[] = {
    {.row = 0, .label = "MC", .action = mem_clear, .face = MEMORY_FACE},
    {.row = 0, .label = "MR", .action = mem_recall, .face = MEMORY_FACE},
    {.row = 0, .label = "M+", .action = mem_add, .face = MEMORY_FACE},
    {.row = 0, .label = "M-", .action = mem_sub, .face = MEMORY_FACE},

    {.row = 1, .label = "C", .action = clear_all, .face = DANGER},
    {.row = 1, .label = "(", .face = OPERATOR_FACE},
    {.row = 1, .label = ")", .face = OPERATOR_FACE},
    {.row = 1, .label = "%", .action = apply_percent, .face = OPERATOR_FACE},

    {.row = 2, .label = "7"},
    {.row = 2, .label = "8"},
    {.row = 2, .label = "9"},
    {.row = 2, .label = "/", .face = OPERATOR_FACE},
    {.row = 3, .label = "4"},
    {.row = 3, .label = "5"},
    {.row = 3, .label = "6"},
    {.row = 3, .label = "*", .face = OPERATOR_FACE},
    {.row = 4, .label = "1"},
    {.row = 4, .label = "2"},
    {.row = 4, .label = "3"},
    {.row = 4, .label = "-", .face = OPERATOR_FACE},

    {.row = 5, .label = "+/-", .action = toggle_sign},
    {.row = 5, .label = "0"},
    {.row = 5, .label = "."},
    {.row = 5, .label = "+", .face = OPERATOR_FACE},

    {.row = 6, .label = "⌫", .action = backspace, .face = DANGER, .colspan = 3},
    {.row = 6, .label = "=", .action = calculate, .face = ACCENT},
};

}  // namespace

KeypadPanel* KeypadPanel::_build_standard_frame(CalculatorEngine& engine, QWidget* parent) {
    // The constructor reads the table once and keeps no span; each button holds its own command,
    // which goes through _run when clicked. The new panel belongs to `parent`, or to the caller
    // when that is null.
    return new KeypadPanel(engine, STANDARD_KEYS, parent);
}
