#include "keypad/keypad_panel.h"

#include <QBoxLayout>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "engine/engine.h"
#include "keypad/key_button.h"
#include "keypad/key_table.h"
#include "text/spoken_text.h"
#include "ui/entry_bounds.h"
#include "ui/fields.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/style.h"

QLineEdit* KeypadPanel::_build_display(QBoxLayout* column) {
    QLineEdit* field = make_entry_field(this, "display", QStringLiteral("Affichage"), mono_font(20),
                                        display_text_, DISPLAY_MAX_LENGTH);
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
    // The 2 px of two neighbours add up to 4 between them; at the border a key has just the
    // margin.
    grid->setSpacing(4);
    column->addWidget(keypad, 1);
    return grid;
}

QPushButton* KeypadPanel::_make_button(QGridLayout* grid, const QString& text,
                                       std::function<void()> command, int row, int col, int colspan,
                                       QRgb bg) {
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

KeypadPanel::KeypadPanel(CalculatorEngine& engine, std::span<const KeyDef> key_table,
                         QWidget* parent)
    : Panel(parent), engine_(engine), display_text_(engine.display_var()) {
    // Both ways: the engine sets what every display shows, and an edit in one
    // display shows in the other too.
    connect(&engine_, &CalculatorEngine::display_changed, &display_text_, &BoundText::set);
    connect(&display_text_, &BoundText::changed, &engine_, &CalculatorEngine::edit_display);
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
        _make_button(
            grid, QString::fromUtf8(key.label), [this, command = key.command()] { _run(command); },
            row, col, key.colspan, key.face);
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

namespace {

// Clearing, erasing, the sign and the memory keys show no result, yet their
// effect on the display must be heard as well; typed characters are echoed by
// the screen reader as keys.
bool says_the_display(engine::Operation operation) {
    using engine::Operation;
    switch (operation) {
        case Operation::clear_all:
        case Operation::backspace:
        case Operation::toggle_sign:
        case Operation::mem_add:
        case Operation::mem_sub:
        case Operation::mem_recall:
        case Operation::mem_clear:
            return true;
        case Operation::add_text:
        case Operation::apply_function:
        case Operation::calculate:
        case Operation::apply_percent:
            return false;
    }
    return false;
}

}  // namespace

void KeypadPanel::_run(const engine::Command& command) {
    if (!says_the_display(command.operation)) return engine_.run(command);
    const QString before = engine_.display_var();
    result_said_ = false;
    engine_.run(command);
    if (!result_said_ && engine_.display_var() != before) _say_display(engine_.display_var());
}

void KeypadPanel::key_pressed(const QKeyEvent& event) {
    _on_key(event);
}

void KeypadPanel::_on_key(const QKeyEvent& event) {
    if (const std::optional<engine::Command> command = typed_command(event.text(), event.key()))
        _run(*command);
}

// Looks for the visible label, not the spoken name, and gives the first match in table order, or
// nullptr when no key has that label.
QPushButton* KeypadPanel::key(const QString& label) const {
    for (QPushButton* key : keys)
        if (key->text() == label) return key;
    return nullptr;
}
