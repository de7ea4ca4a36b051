// The Standard panel: the display over 26 keys in 7 rows of 4.
#include "app/orvanti.h"
#include "keypad/key_table.h"

namespace {

using enum KeyAction;

constexpr KeyDef STANDARD_KEYS[] = {
    {0, "MC", mem_clear, MEMORY_FACE},
    {0, "MR", mem_recall, MEMORY_FACE},
    {0, "M+", mem_add, MEMORY_FACE},
    {0, "M-", mem_sub, MEMORY_FACE},

    {1, "C", clear, DANGER},
    {1, "(", append, OPERATOR_FACE},
    {1, ")", append, OPERATOR_FACE},
    {1, "%", percent, OPERATOR_FACE},

    {2, "7"},
    {2, "8"},
    {2, "9"},
    {2, "/", append, OPERATOR_FACE},
    {3, "4"},
    {3, "5"},
    {3, "6"},
    {3, "*", append, OPERATOR_FACE},
    {4, "1"},
    {4, "2"},
    {4, "3"},
    {4, "-", append, OPERATOR_FACE},

    {5, "+/-", toggle_sign},
    {5, "0"},
    {5, "."},
    {5, "+", append, OPERATOR_FACE},

    {6, "⌫", backspace, DANGER, nullptr, 3},
    {6, "=", calculate, ACCENT},
};

}  // namespace

QFrame* Orvanti::_build_standard_frame() {
    return _build_keypad_frame(STANDARD_KEYS);
}
