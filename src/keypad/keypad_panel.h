// A keypad panel: the display over a grid of keys, over the one engine. The
// Standard and Scientific panels are two of them, each from its key table.
#pragma once

#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "keypad/key_table.h"
#include "ui/bound_text.h"
#include "ui/panel.h"

class CalculatorEngine;
class QBoxLayout;
class QGridLayout;
class QLineEdit;
class QPushButton;

class KeypadPanel : public Panel {
    Q_OBJECT

public:
    // The display over the keys of `keys`, all bound to `engine`.
    KeypadPanel(CalculatorEngine& engine, std::span<const KeyDef> keys, QWidget* parent = nullptr);

    static KeypadPanel* _build_standard_frame(CalculatorEngine& engine, QWidget* parent = nullptr);
    static KeypadPanel* _build_scientific_frame(CalculatorEngine& engine,
                                                QWidget* parent = nullptr);

    // Typed keys go to the engine (_on_key).
    void key_pressed(const QKeyEvent& event) override;

    // The key labelled `label` (UTF-8), or nullptr when this keypad has none.
    QPushButton* key(const QString& label) const;

    QLineEdit* display = nullptr;
    // The grid the keys sit in, on the keypad frame under the display.
    QGridLayout* grid = nullptr;
    // In table order: row by row, left to right.
    std::vector<QPushButton*> keys;

private:
    // The display field, at the end of `column`.
    QLineEdit* _build_display(QBoxLayout* column);
    // The keypad under the display, taking the rest of `column`; returns its grid.
    QGridLayout* _make_keypad(QBoxLayout* column);
    // The one key factory: a key in the cell (row, col) of `grid`, colspan columns wide.
    QPushButton* _make_button(QGridLayout* grid, const QString& text, std::function<void()> command,
                              int row, int col, int colspan, QRgb bg);
    // The keyboard handler: a typed key as the engine's command, if it is one.
    void _on_key(const QKeyEvent& event);
    // Runs `command`, then says the display if the command is one that shows no
    // result, the display changed and no result was said.
    void _run(const engine::Command& command);
    // Says `text`, the display's, unless the display has the focus.
    void _say_display(const QString& text);

    // The engine outlives the panels built over it.
    CalculatorEngine& engine_;
    // The engine's display_var as this panel's display shows and edits it.
    BoundText display_text_;
    // Set when the engine shows a result, so that a key says the display once.
    bool result_said_ = false;
};
