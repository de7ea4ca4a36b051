// The calculator engine behind both keypads: the expression being typed, the
// memory, and the display text both keypad panels show. It is a model: the
// keypads hand it commands, from clicks and typed keys alike, and show
// display_var(); it knows no widget and no key event.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine_math.h"

namespace engine {

// The engine's operations, named as its members are.
enum class Operation {
    add_text,
    apply_function,
    clear_all,
    backspace,
    toggle_sign,
    calculate,
    apply_percent,
    mem_add,
    mem_sub,
    mem_recall,
    mem_clear,
};

// What a key of either keypad, or a key typed on the keyboard, asks of the engine.
struct Command {
    Operation operation;
    std::string_view text{};  // what add_text appends (ASCII)
    Function func{};          // what apply_function applies
};

}  // namespace engine

class CalculatorEngine : public QObject {
    Q_OBJECT

public:
    CalculatorEngine() = default;

    // Runs the operation `command` names.
    void run(const engine::Command& command);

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
    void apply_function(engine::Function func);
    // What the user typed into a display field: both displays show it, nothing
    // reads it, and the next operation that sets the display replaces it.
    void edit_display(const QString& text);

    // ASCII only: keys and result texts never add anything else.
    const std::string& expression() const { return expression_; }
    double memory_value() const { return memory_value_; }
    // What both displays show. No operation reads it.
    const QString& display_var() const { return display_var_; }

signals:
    // display_var() changed.
    void display_changed(const QString& text);
    // The display shows a result ("=", a function key, "%", MR) or "Erreur".
    void result_shown(const QString& text);

private:
    void _set_display(const QString& text);
    void _show_expression();
    void _show_result(std::optional<std::string> text);
    void _fail();

    std::string expression_;
    double memory_value_ = 0.0;
    QString display_var_ = QStringLiteral("0");
};
