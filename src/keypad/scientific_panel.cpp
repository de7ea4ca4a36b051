// The Scientific panel: a second keypad over the same engine, with the nine function keys.
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>

#include "app/orvanti.h"
#include "app/palette.h"

namespace {

// What a key does, apart from its label.
enum class Kind { append, function, percent, calculate, clear };

struct ScientificKey {
    const char* label;
    Kind kind;
    const char* argument;  // the appended text or the function name
    const char* face;
};

// Row by row, left to right; "(" and ")" keep the plain face here.
constexpr ScientificKey KEYS[8][4] = {
    {{"sin", Kind::function, "sin", BTN_BG},
     {"cos", Kind::function, "cos", BTN_BG},
     {"tan", Kind::function, "tan", BTN_BG},
     {"pi", Kind::append, "pi", BTN_BG}},
    {{"ln", Kind::function, "ln", BTN_BG},
     {"log", Kind::function, "log", BTN_BG},
     {"sqrt", Kind::function, "sqrt", BTN_BG},
     {"e", Kind::append, "e", BTN_BG}},
    {{"x^2", Kind::function, "sqr", BTN_BG},
     {"x^y", Kind::append, "**", BTN_BG},
     {"1/x", Kind::function, "inv", BTN_BG},
     {"n!", Kind::function, "fact", BTN_BG}},
    {{"%", Kind::percent, "", OPERATOR_FACE},
     {"(", Kind::append, "(", BTN_BG},
     {")", Kind::append, ")", BTN_BG},
     {"=", Kind::calculate, "", ACCENT}},
    {{"7", Kind::append, "7", BTN_BG},
     {"8", Kind::append, "8", BTN_BG},
     {"9", Kind::append, "9", BTN_BG},
     {"/", Kind::append, "/", OPERATOR_FACE}},
    {{"4", Kind::append, "4", BTN_BG},
     {"5", Kind::append, "5", BTN_BG},
     {"6", Kind::append, "6", BTN_BG},
     {"*", Kind::append, "*", OPERATOR_FACE}},
    {{"1", Kind::append, "1", BTN_BG},
     {"2", Kind::append, "2", BTN_BG},
     {"3", Kind::append, "3", BTN_BG},
     {"-", Kind::append, "-", OPERATOR_FACE}},
    {{"C", Kind::clear, "", DANGER},
     {"0", Kind::append, "0", BTN_BG},
     {".", Kind::append, ".", BTN_BG},
     {"+", Kind::append, "+", OPERATOR_FACE}},
};

}  // namespace

QFrame* Orvanti::_build_scientific_frame() {
    QFrame* panel = _make_panel();
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);  // below the display
    _build_display(panel);
    QFrame* keypad = _make_keypad(panel);

    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 4; ++col) {
            const ScientificKey& key = KEYS[row][col];
            const char* argument = key.argument;
            std::function<void()> command;
            switch (key.kind) {
                case Kind::append:
                    command = [this, argument] { add_text(argument); };
                    break;
                case Kind::function:
                    command = [this, argument] { apply_function(argument); };
                    break;
                case Kind::percent:
                    command = [this] { apply_percent(); };
                    break;
                case Kind::calculate:
                    command = [this] { calculate(); };
                    break;
                case Kind::clear:
                    command = [this] { clear_all(); };
                    break;
            }
            _make_button(keypad, QString::fromLatin1(key.label), std::move(command), col, row, 1,
                         key.face);
        }
    }

    auto* grid = static_cast<QGridLayout*>(keypad->layout());
    for (int c = 0; c < 4; ++c) grid->setColumnStretch(c, 1);
    grid->setRowStretch(8, 1);  // the keys keep their height and sit at the top
    return panel;
}
