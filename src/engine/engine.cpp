// The calculator engine: the operations behind the keys of both keypads.
#include "engine/engine.h"

#include <exception>
#include <optional>
#include <string>

#include "calc/arithmetic.h"
#include "calc/expression.h"
#include "calc/formatting.h"
#include "calc/number.h"
#include "engine/engine_math.h"

namespace {

// Runs one computing action as a unit. The core reports its failures as values; an
// exception on the way (std::bad_alloc building a text, say) fails the unit too.
template <typename Action>
auto run_unit(Action&& action) -> decltype(action()) {
    // The action's return type must be constructible from nullopt, since that is what a caught
    // exception turns into. The actions passed in here only compute and return; the engine's state
    // is changed after the unit ends, so a failure leaves nothing half done.
    try {
        return action();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The memory after M+ (add) or M- on the expression's value; empty on failure.
std::optional<double> updated_memory(std::string_view expression, double memory, bool add) {
    return run_unit([&]() -> std::optional<double> {
        const calc::Result value = engine::value_or_zero(expression);
        if (!value) return std::nullopt;
        return engine::memory_after(memory, *value, add);
    });
}

}  // namespace

void CalculatorEngine::run(const engine::Command& command) {
    using engine::Operation;
    switch (command.operation) {
        case Operation::add_text:
            return add_text(command.text);
        case Operation::apply_function:
            return apply_function(command.func);
        case Operation::clear_all:
            return clear_all();
        case Operation::backspace:
            return backspace();
        case Operation::toggle_sign:
            return toggle_sign();
        case Operation::calculate:
            return calculate();
        case Operation::apply_percent:
            return apply_percent();
        case Operation::mem_add:
            return mem_add();
        case Operation::mem_sub:
            return mem_sub();
        case Operation::mem_recall:
            return mem_recall();
        case Operation::mem_clear:
            return mem_clear();
    }
}

void CalculatorEngine::_set_display(const QString& text) {
    // An unchanged text sends no signal, which also stops a loop if a listener hands the same text
    // back through edit_display.
    if (text == display_var_) return;
    display_var_ = text;
    emit display_changed(display_var_);
}

void CalculatorEngine::edit_display(const QString& text) {
    // expression_ is not touched, so the next _show_expression replaces this text.
    _set_display(text);
}

void CalculatorEngine::_show_expression() {
    // The "0" stands for an empty expression and is not part of it: adding "5" then gives "5", not
    // "05".
    _set_display(expression_.empty() ? QStringLiteral("0") : QString::fromLatin1(expression_));
}

void CalculatorEngine::_fail() {
    // Set directly, because _show_expression would show "0" for the emptied expression. With the
    // expression cleared, the next key starts afresh instead of extending the failed input.
    _set_display(QStringLiteral("Erreur"));
    expression_.clear();
    emit result_shown(display_var_);
}

void CalculatorEngine::add_text(std::string_view text) {
    expression_ += text;
    _show_expression();
}

void CalculatorEngine::clear_all() {
    expression_.clear();
    _set_display(QStringLiteral("0"));
}

void CalculatorEngine::backspace() {
    if (!expression_.empty()) expression_.pop_back();
    _show_expression();
}

void CalculatorEngine::toggle_sign() {
    // Works on the text, not on the value: "2+3" becomes "-2+3", and a second press restores it.
    // An empty expression becomes "-".
    if (expression_.starts_with('-'))
        expression_.erase(0, 1);
    else
        expression_.insert(0, 1, '-');
    _show_expression();
}

void CalculatorEngine::calculate() {
    // With nothing to evaluate the display stays as it is, even an "Erreur" still on show.
    if (expression_.empty()) return;
    _show_result(run_unit([&] { return engine::result_text(calc::safe_eval(expression_)); }));
}

void CalculatorEngine::apply_percent() {
    _show_result(run_unit([&]() -> std::optional<std::string> {
        const calc::Result value = engine::value_or_zero(expression_);
        if (!value) return std::nullopt;
        // The whole expression is divided, not its last term: "200+10" gives 210 / 100 = 2.1.
        return engine::result_text(calc::true_divide(*value, calc::Number(100)));
    }));
}

void CalculatorEngine::apply_function(engine::Function func) {
    _show_result(run_unit([&]() -> std::optional<std::string> {
        const calc::Result value = engine::value_or_zero(expression_);
        if (!value) return std::nullopt;
        return engine::result_text(engine::function_result(func, *value));
    }));
}

void CalculatorEngine::_show_result(std::optional<std::string> text) {
    if (!text) return _fail();
    // The result becomes the new expression, so the next keys build on it: after "5", adding "+2"
    // gives "5+2".
    expression_ = std::move(*text);
    _show_expression();
    // Sent even when the display text did not change, unlike display_changed.
    emit result_shown(display_var_);
}

// M+ and M- fail silently: nothing changes, nothing is shown.
void CalculatorEngine::mem_add() {
    if (const auto memory = updated_memory(expression_, memory_value_, true))
        memory_value_ = *memory;
}

void CalculatorEngine::mem_sub() {
    if (const auto memory = updated_memory(expression_, memory_value_, false))
        memory_value_ = *memory;
}

void CalculatorEngine::mem_recall() {
    // A double always has a text.
    expression_ = calc::number_to_text(calc::Number(memory_value_)).value_or("nan");
    _show_expression();
    emit result_shown(display_var_);
}

void CalculatorEngine::mem_clear() {
    memory_value_ = 0.0;
}
