// The calculator engine: the operations behind the keypad keys and the keyboard.
#include "keypad/engine.h"

#include <QKeyEvent>
#include <exception>
#include <optional>
#include <string>

#include "calc/arithmetic.h"
#include "calc/expression.h"
#include "calc/number.h"
#include "calc/formatting.h"
#include "keypad/engine_math.h"

namespace {

// The characters a typed key appends: exactly those of the Standard panel's append keys.
constexpr std::string_view TYPED_CHARACTERS = "0123456789.+-*/()";

// Runs one computing action as a unit. The core reports its failures as values; an
// exception on the way (std::bad_alloc building a text, say) fails the unit too.
template <typename Action>
auto run_unit(Action&& action) -> decltype(action()) {
    try {
        return action();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The memory after M+ (add) or M- on the expression's value; empty on failure.
std::optional<double> updated_memory(std::string_view expression, double memory, bool add) {
    return run_unit([&]() -> std::optional<double> {
        const calc::Result value = keypad::value_or_zero(expression);
        if (!value) return std::nullopt;
        return keypad::memory_after(memory, *value, add);
    });
}

}  // namespace

void CalculatorEngine::_show_expression() {
    display_var.set(expression.empty() ? QStringLiteral("0") : QString::fromLatin1(expression));
}

void CalculatorEngine::_fail() {
    display_var.set(QStringLiteral("Erreur"));
    expression.clear();
    emit result_shown(display_var.get());
}

void CalculatorEngine::add_text(std::string_view text) {
    expression += text;
    _show_expression();
}

void CalculatorEngine::clear_all() {
    expression.clear();
    display_var.set(QStringLiteral("0"));
}

void CalculatorEngine::backspace() {
    if (!expression.empty()) expression.pop_back();
    _show_expression();
}

void CalculatorEngine::toggle_sign() {
    if (expression.starts_with('-'))
        expression.erase(0, 1);
    else
        expression.insert(0, 1, '-');
    _show_expression();
}

void CalculatorEngine::calculate() {
    if (expression.empty()) return;
    _show_result(run_unit([&] { return keypad::result_text(calc::safe_eval(expression)); }));
}

void CalculatorEngine::apply_percent() {
    _show_result(run_unit([&]() -> std::optional<std::string> {
        const calc::Result value = keypad::value_or_zero(expression);
        if (!value) return std::nullopt;
        return keypad::result_text(calc::true_divide(*value, calc::Number(100)));
    }));
}

void CalculatorEngine::apply_function(keypad::Function func) {
    _show_result(run_unit([&]() -> std::optional<std::string> {
        const calc::Result value = keypad::value_or_zero(expression);
        if (!value) return std::nullopt;
        return keypad::result_text(keypad::function_result(func, *value));
    }));
}

void CalculatorEngine::_show_result(std::optional<std::string> text) {
    if (!text) return _fail();
    expression = std::move(*text);
    _show_expression();
    emit result_shown(display_var.get());
}

// M+ and M- fail silently: nothing changes, nothing is shown.
void CalculatorEngine::mem_add() {
    if (const auto memory = updated_memory(expression, memory_value, true)) memory_value = *memory;
}

void CalculatorEngine::mem_sub() {
    if (const auto memory = updated_memory(expression, memory_value, false)) memory_value = *memory;
}

void CalculatorEngine::mem_recall() {
    // A double always has a text.
    expression = calc::number_to_text(calc::Number(memory_value)).value_or("nan");
    _show_expression();
    emit result_shown(display_var.get());
}

void CalculatorEngine::mem_clear() {
    memory_value = 0.0;
}

void CalculatorEngine::_on_key(const QKeyEvent& event) {
    const QString typed = event.text();
    if (typed.size() == 1 && typed[0].unicode() < 128 &&
        TYPED_CHARACTERS.find(static_cast<char>(typed[0].unicode())) != std::string_view::npos) {
        add_text(std::string(1, static_cast<char>(typed[0].unicode())));
        return;
    }
    switch (event.key()) {
        case Qt::Key_Return:
            calculate();
            break;
        case Qt::Key_Backspace:
            backspace();
            break;
        case Qt::Key_Escape:
            clear_all();
            break;
        default:
            break;  // letters, "=", "%", space, Delete, modifiers, arrows: nothing
    }
}
