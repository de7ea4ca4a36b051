// The pieces both keypad panels are made of: the display field, the keypad
// container, the key factory, and the builder that lays a key table out.
#include <QBoxLayout>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <algorithm>

#include "app/entry_bounds.h"
#include "app/fonts.h"
#include "app/orvanti.h"
#include "app/palette.h"
#include "app/style.h"
#include "keypad/key_button.h"
#include "keypad/key_table.h"

QLineEdit* Orvanti::_build_display(QWidget* parent, QBoxLayout* column) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("display"));
    field->setAccessibleName(QStringLiteral("Affichage"));
    field->setFont(mono_font(20));
    field->setAlignment(Qt::AlignRight);
    field->setTextMargins(0, 8, 0, 8);
    display_var.bind(field, DISPLAY_MAX_LENGTH);
    column->addWidget(field);
    return field;
}

QGridLayout* Orvanti::_make_keypad(QWidget* panel, QBoxLayout* column) {
    auto* keypad = new QFrame(panel);
    keypad->setObjectName(QStringLiteral("keypad"));
    auto* grid = new QGridLayout(keypad);
    // Each key keeps 2 px free on every side.
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(4);
    column->addWidget(keypad, 1);
    return grid;
}

QPushButton* Orvanti::_make_button(QGridLayout* keys, const QString& text,
                                   std::function<void()> command, int row, int col, int colspan,
                                   QRgb bg) {
    auto* key = new KeyButton(text, keys->parentWidget());
    // Its name is its label; a symbol gets its meaning in words.
    if (const char* description = key_description(text.toStdString()))
        key->setAccessibleDescription(QString::fromUtf8(description));
    key->setFont(main_font(11, true));
    set_key_face(key, bg);
    // Clicking a key leaves the keyboard focus where it was, e.g. in a display field.
    key->setFocusPolicy(Qt::TabFocus);
    key->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    connect(key, &QPushButton::clicked, this, std::move(command));
    keys->addWidget(key, row, col, 1, colspan);
    return key;
}

std::function<void()> Orvanti::_key_command(const KeyDef& key) {
    const char* text = key.text != nullptr ? key.text : key.label;
    switch (key.action) {
        case KeyAction::append:
            return [this, text] { add_text(text); };
        case KeyAction::function:
            return [this, func = key.func] { apply_function(func); };
        case KeyAction::clear:
            return [this] { clear_all(); };
        case KeyAction::backspace:
            return [this] { backspace(); };
        case KeyAction::toggle_sign:
            return [this] { toggle_sign(); };
        case KeyAction::calculate:
            return [this] { calculate(); };
        case KeyAction::percent:
            return [this] { apply_percent(); };
        case KeyAction::mem_clear:
            return [this] { mem_clear(); };
        case KeyAction::mem_recall:
            return [this] { mem_recall(); };
        case KeyAction::mem_add:
            return [this] { mem_add(); };
        case KeyAction::mem_sub:
            return [this] { mem_sub(); };
    }
    return [] {};
}

QFrame* Orvanti::_build_keypad_frame(std::span<const KeyDef> keys) {
    QFrame* panel = _make_panel();
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);  // below the display
    _build_display(panel, column);
    QGridLayout* grid = _make_keypad(panel, column);

    int row = -1;
    int col = 0;
    int columns = 0;
    for (const KeyDef& key : keys) {
        if (key.row != row) {
            row = key.row;
            col = 0;
        }
        _make_button(grid, QString::fromUtf8(key.label), _key_command(key), row, col, key.colspan,
                     key.face);
        col += key.colspan;
        columns = std::max(columns, col);
    }

    // Equal columns, as many as the widest row needs.
    for (int c = 0; c < columns; ++c) grid->setColumnStretch(c, 1);
    grid->setRowStretch(row + 1, 1);  // the keys keep their height and sit at the top
    return panel;
}
