// The Standard panel: the display over 26 keys in 7 rows of 4.
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>

#include "app/orvanti.h"
#include "app/palette.h"

QFrame* Orvanti::_build_standard_frame() {
    QFrame* panel = _make_panel();
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);  // below the display
    _build_display(panel);
    QFrame* keypad = _make_keypad(panel);

    auto append = [this](const char* text) { return [this, text] { add_text(text); }; };
    auto key = [&](const char* label, std::function<void()> command, int col, int row,
                   const char* bg = BTN_BG) {
        _make_button(keypad, QString::fromUtf8(label), std::move(command), col, row, 1, bg);
    };

    key(
        "MC", [this] { mem_clear(); }, 0, 0, MEMORY_FACE);
    key(
        "MR", [this] { mem_recall(); }, 1, 0, MEMORY_FACE);
    key(
        "M+", [this] { mem_add(); }, 2, 0, MEMORY_FACE);
    key(
        "M-", [this] { mem_sub(); }, 3, 0, MEMORY_FACE);

    key(
        "C", [this] { clear_all(); }, 0, 1, DANGER);
    key("(", append("("), 1, 1, OPERATOR_FACE);
    key(")", append(")"), 2, 1, OPERATOR_FACE);
    key(
        "%", [this] { apply_percent(); }, 3, 1, OPERATOR_FACE);

    const char* digit_rows[3][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}};
    const char* operators[3] = {"/", "*", "-"};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) key(digit_rows[r][c], append(digit_rows[r][c]), c, r + 2);
        key(operators[r], append(operators[r]), 3, r + 2, OPERATOR_FACE);
    }

    key(
        "+/-", [this] { toggle_sign(); }, 0, 5);
    key("0", append("0"), 1, 5);
    key(".", append("."), 2, 5);
    key("+", append("+"), 3, 5, OPERATOR_FACE);

    _make_button(
        keypad, QStringLiteral("⌫"), [this] { backspace(); }, 0, 6, 3, DANGER);
    key(
        "=", [this] { calculate(); }, 3, 6, ACCENT);

    auto* grid = static_cast<QGridLayout*>(keypad->layout());
    for (int c = 0; c < 4; ++c) grid->setColumnStretch(c, 1);
    grid->setRowStretch(7, 1);  // the keys keep their height and sit at the top
    return panel;
}
