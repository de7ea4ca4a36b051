// The Scientific panel: a second keypad over the same engine, with the nine function keys.
#include "app/orvanti.h"
#include "keypad/key_table.h"

namespace {

using enum KeyAction;

// "(" and ")" keep the plain face here.
constexpr KeyDef SCIENTIFIC_KEYS[] = {
    {0, "sin", function, BTN_BG, "sin"},
    {0, "cos", function, BTN_BG, "cos"},
    {0, "tan", function, BTN_BG, "tan"},
    {0, "pi"},

    {1, "ln", function, BTN_BG, "ln"},
    {1, "log", function, BTN_BG, "log"},
    {1, "sqrt", function, BTN_BG, "sqrt"},
    {1, "e"},

    {2, "x^2", function, BTN_BG, "sqr"},
    {2, "x^y", append, BTN_BG, "**"},
    {2, "1/x", function, BTN_BG, "inv"},
    {2, "n!", function, BTN_BG, "fact"},

    {3, "%", percent, OPERATOR_FACE},
    {3, "("},
    {3, ")"},
    {3, "=", calculate, ACCENT},

    {4, "7"},
    {4, "8"},
    {4, "9"},
    {4, "/", append, OPERATOR_FACE},
    {5, "4"},
    {5, "5"},
    {5, "6"},
    {5, "*", append, OPERATOR_FACE},
    {6, "1"},
    {6, "2"},
    {6, "3"},
    {6, "-", append, OPERATOR_FACE},
    {7, "C", clear, DANGER},
    {7, "0"},
    {7, "."},
    {7, "+", append, OPERATOR_FACE},
};

}  // namespace

QFrame* Orvanti::_build_scientific_frame() {
    return _build_keypad_frame(SCIENTIFIC_KEYS);
}
