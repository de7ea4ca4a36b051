#include "keypad/keypad_panel.h"

#include <QBoxLayout>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "ui/entry_bounds.h"
#include "ui/fields.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/style.h"
#include "keypad/key_button.h"
#include "keypad/engine.h"
#include "keypad/key_table.h"
#include "text/spoken_text.h"

QLineEdit* KeypadPanel::_build_display(QBoxLayout* column) {
    QLineEdit* field = make_entry_field(this, "display", QStringLiteral("Affichage"), mono_font(20),
                                        engine_.display_var, DISPLAY_MAX_LENGTH);
    field->setAlignment(Qt::AlignRight);
    field->setTextMargins(0, 8, 0, 8);
    column->addWidget(field);
    return field;
}

QGridLayout* KeypadPanel::_make_keypad(QBoxLayout* column) {
    auto* keypad = new QFrame(this);
    keypad->setObjectName(QStringLiteral("keypad"));
    auto* grid = new QGridLayout(keypad);
    // Each key keeps 2 px free on every side.
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(4);
    column->addWidget(keypad, 1);
    return grid;
}

QPushButton* KeypadPanel::_make_button(QGridLayout* grid, const QString& text,
                                       std::function<void()> command, int row, int col,
                                       int colspan, QRgb bg) {
    auto* key = new KeyButton(text, grid->parentWidget());
    // Its name is its label; a symbol gets its meaning in words.
    if (const char* spoken = key_spoken_name(text.toStdString()))
        key->setAccessibleName(QString::fromUtf8(spoken));
    if (const char* description = key_description(text.toStdString()))
        key->setAccessibleDescription(QString::fromUtf8(description));
    key->setFont(main_font(11, true));
    set_key_face(key, bg);
    // Clicking a key leaves the keyboard focus where it was, e.g. in a display field.
    key->setFocusPolicy(Qt::TabFocus);
    key->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    connect(key, &QPushButton::clicked, this, std::move(command));
    grid->addWidget(key, row, col, 1, colspan);
    keys.push_back(key);
    return key;
}

std::function<void()> KeypadPanel::_key_command(const KeyDef& key) {
    CalculatorEngine& engine = engine_;
    const char* text = key.text != nullptr ? key.text : key.label;
    switch (key.action) {
        case KeyAction::append:
            return [&engine, text] { engine.add_text(text); };
        case KeyAction::function:
            return [&engine, func = key.func] { engine.apply_function(func); };
        case KeyAction::clear:
            return _said_if_changed([&engine] { engine.clear_all(); });
        case KeyAction::backspace:
            return _said_if_changed([&engine] { engine.backspace(); });
        case KeyAction::toggle_sign:
            return _said_if_changed([&engine] { engine.toggle_sign(); });
        case KeyAction::calculate:
            return [&engine] { engine.calculate(); };
        case KeyAction::percent:
            return [&engine] { engine.apply_percent(); };
        case KeyAction::mem_clear:
            return _said_if_changed([&engine] { engine.mem_clear(); });
        case KeyAction::mem_recall:
            return _said_if_changed([&engine] { engine.mem_recall(); });
        case KeyAction::mem_add:
            return _said_if_changed([&engine] { engine.mem_add(); });
        case KeyAction::mem_sub:
            return _said_if_changed([&engine] { engine.mem_sub(); });
    }
    return [] {};
}

KeypadPanel::KeypadPanel(CalculatorEngine& engine, std::span<const KeyDef> key_table,
                         QWidget* parent)
    : Panel(parent), engine_(engine) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);  // below the display
    display = _build_display(column);
    grid = _make_keypad(column);

    int row = -1;
    int col = 0;
    int columns = 0;
    for (const KeyDef& key : key_table) {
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

    // The panel on show says each result once.
    connect(&engine_, &CalculatorEngine::result_shown, this, [this](const QString& text) {
        result_said_ = true;
        _say_display(text);
    });
}

void KeypadPanel::_say_display(const QString& text) {
    // A screen reader speaks the display's new text itself while the display has the focus.
    if (isVisible() && !display->hasFocus()) emit announce(typed_text::spoken_expression(text));
}

std::function<void()> KeypadPanel::_said_if_changed(std::function<void()> edit) {
    // Clearing, erasing, the sign and the memory keys show no result, yet their
    // effect on the display must be heard as well; typed characters are echoed by
    // the screen reader as keys.
    return [this, edit = std::move(edit)] {
        const QString before = engine_.display_var.get();
        result_said_ = false;
        edit();
        if (!result_said_ && engine_.display_var.get() != before)
            _say_display(engine_.display_var.get());
    };
}

void KeypadPanel::key_pressed(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape || event.key() == Qt::Key_Backspace)
        _said_if_changed([this, &event] { engine_._on_key(event); })();
    else
        engine_._on_key(event);
}

QPushButton* KeypadPanel::key(const QString& label) const {
    for (QPushButton* key : keys)
        if (key->text() == label) return key;
    return nullptr;
}
