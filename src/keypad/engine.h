// The calculator engine behind both keypads: the expression being typed, the
// memory, and the display text both keypad panels show.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "keypad/engine_math.h"
#include "ui/bound_text.h"

class QKeyEvent;

class CalculatorEngine : public QObject {
    Q_OBJECT

public:
    CalculatorEngine() = default;

    // The engine only ever writes display_var; it never reads the display fields.
    void add_text(std::string_view text);
    void clear_all();
    void backspace();
    void toggle_sign();
    void calculate();
    void apply_percent();
    void mem_add();
    void mem_sub();
    void mem_recall();
    void mem_clear();
    void apply_function(keypad::Function func);
    // A key press in the window while a keypad is shown, after the focused widget had it.
    void _on_key(const QKeyEvent& event);

    // ASCII only: keys and result texts never add anything else.
    std::string expression;
    double memory_value = 0.0;
    BoundText display_var{QStringLiteral("0")};

signals:
    // The display shows a result ("=", a function key, "%", MR) or "Erreur".
    void result_shown(const QString& text);

private:
    void _show_expression();
    void _show_result(std::optional<std::string> text);
    void _fail();
};
