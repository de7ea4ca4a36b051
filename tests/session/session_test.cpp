// A long random session on one real window: key presses, key clicks, typing into
// every panel's fields and panel switches, tens of thousands of them, as a
// restless user would. After every step the calculator engine must be where a
// model of it says (built from the keys' rules and from the core for what "=",
// "%", the memory and the function keys compute), the other panels must be
// untouched by keys aimed at the calculator, and each panel's shown result must
// be what its own reader gives for the texts on show.
//
// The seed is fixed so that a failure repeats; ORVANTI_SESSION_SEED and
// ORVANTI_SESSION_STEPS choose others for a longer hunt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <numbers>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "about/about_panel.h"
#include "app/orvanti.h"
#include "app/panel_table.h"
#include "app/sidebar.h"
#include "calc/arithmetic.h"
#include "calc/expression.h"
#include "calc/formatting.h"
#include "calc/functions.h"
#include "calc/number.h"
#include "calc/real_functions.h"
#include "convert/converter_form.h"
#include "convert/currency_panel.h"
#include "convert/unit_panel.h"
#include "engine/engine.h"
#include "graph/graph_canvas.h"
#include "graph/graph_panel.h"
#include "graph/plot.h"
#include "keypad/key_table.h"
#include "keypad/keypad_panel.h"
#include "text/conversion.h"
#include "text/date_text.h"
#include "text/integer_text.h"
#include "text/units.h"
#include "tools/date_panel.h"
#include "tools/programmer_panel.h"

namespace {

constexpr std::uint32_t DEFAULT_SEED = 20240611;
constexpr int DEFAULT_STEPS = 20000;
// Every this many steps "=" is pressed on purpose and checked against the core.
constexpr int EQUALS_EVERY = 250;

const QString ERREUR = QStringLiteral("Erreur");

std::uint32_t env_number(const char* name, std::uint32_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? static_cast<std::uint32_t>(std::stoul(text))
                                            : fallback;
}

bool same_double(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What "=", "%" and the function keys show for a value: rounded to 10 places, as text.
std::optional<std::string> shown_text(const calc::Result& value) {
    if (!value) return std::nullopt;
    return calc::number_to_text(calc::round_places(*value, 10));
}

// What "=" shows for `expression`, by the core alone; empty for "Erreur".
std::optional<std::string> core_equals(const std::string& expression) {
    return shown_text(calc::safe_eval(expression));
}

calc::Result value_or_zero(const std::string& expression) {
    return expression.empty() ? calc::Result(0.0) : calc::safe_eval(expression);
}

// What "%" shows for `expression`.
std::optional<std::string> core_percent(const std::string& expression) {
    const calc::Result value = value_or_zero(expression);
    if (!value) return std::nullopt;
    return shown_text(calc::true_divide(*value, calc::Number(100)));
}

bool is_function_key(std::string_view label) {
    static const std::string_view FUNCTION_KEYS[] = {"sin",  "cos", "tan", "ln", "log",
                                                     "sqrt", "x^2", "1/x", "n!"};
    return std::ranges::find(FUNCTION_KEYS, label) != std::end(FUNCTION_KEYS);
}

// What the function key labelled `label` computes from `value`, before rounding: the
// keys' rules written again over the core, apart from the keypad's code.
calc::Result function_key_value(std::string_view label, const calc::Number& value) {
    if (label == "sin" || label == "cos" || label == "tan") {
        const std::optional<double> degrees = calc::to_double(value);
        if (!degrees || std::isinf(*degrees)) return calc::EvalError{};
        const double angle = *degrees * (std::numbers::pi / 180.0);
        return label == "sin"   ? calc::real::sin(angle)
               : label == "cos" ? calc::real::cos(angle)
                                : calc::real::tan(angle);
    }
    if (label == "sqrt") {
        const std::optional<double> d = calc::to_double(value);
        if (!d || *d < 0.0) return calc::EvalError{};
        return std::sqrt(*d);
    }
    if (label == "ln") return calc::natural_log(value);
    if (label == "log") return calc::log10_of(value);
    if (label == "x^2") return calc::power(value, calc::Number(2));
    if (label == "1/x") return calc::true_divide(calc::Number(1), value);
    // n!: of the value truncated toward zero, up to 1558! and its 4300 digits.
    mpz_class n;
    if (value.is_integer()) {
        n = value.integer();
    } else {
        if (!std::isfinite(value.real())) return calc::EvalError{};
        n = std::trunc(value.real());
    }
    if (n < 0 || n > 1558) return calc::EvalError{};
    mpz_class product = 1;
    for (unsigned long k = 2; k <= n.get_ui(); ++k) product *= k;
    return product;
}

// Sends one key press and release carrying `text` to `target` as the keyboard
// does: spontaneous, after the shortcut check, through the application, so the
// window's key routing meets it as it meets a real key.
void press(QWidget* target, int key, const QString& text = {}) {
    QTest::sendKeyEvent(QTest::Press, target, static_cast<Qt::Key>(key), text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, target, static_cast<Qt::Key>(key), text, Qt::NoModifier);
}

// One keyboard key: its code and the text it types (empty for none).
struct Key {
    int code;
    QString text;
};

QString name_of(PanelKey key) {
    const std::string_view name = panel_name(key);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

Key character_key(QChar c) {
    const char16_t u = c.unicode();
    int code = Qt::Key_unknown;
    if (u >= u'0' && u <= u'9')
        code = Qt::Key_0 + (u - u'0');
    else if (u >= u'a' && u <= u'z')
        code = Qt::Key_A + (u - u'a');
    else if (u < 0x80)
        code = u;  // Qt's codes for ASCII punctuation are the characters
    return {code, QString(c)};
}

// What a session acts on and watches in one panel, from its typed members.
struct Widgets {
    PanelKey key;
    std::vector<QLineEdit*> entries;
    std::vector<QComboBox*> lists;
    // Its labels with a member: results, rows, the note and the about texts.
    std::vector<QLabel*> labels;
    std::vector<QPushButton*> buttons;
    // Set for the kinds of panel whose results a session checks.
    KeypadPanel* keypad = nullptr;
    const GraphPanel* graph = nullptr;
    const ProgrammerPanel* programmer = nullptr;
    const DatePanel* dates = nullptr;
    const ConverterForm* form = nullptr;
    // A unit converter's table; empty for the currency converter, which has its own rule.
    std::span<const typed_text::UnitFactor> units{};
};

// One overload per type of panel: a panel of a new type does not compile here
// until the session knows what to act on in it.
Widgets widgets_in(PanelKey key, KeypadPanel* keypad) {
    Widgets widgets{key, {keypad->display}, {}, {}, keypad->keys};
    widgets.keypad = keypad;
    return widgets;
}

Widgets widgets_in(PanelKey key, const GraphPanel* graph) {
    Widgets widgets{key, {graph->graph_entry}, {}, {}, {graph->plot_button}};
    widgets.graph = graph;
    return widgets;
}

Widgets widgets_in(PanelKey key, const ProgrammerPanel* tool) {
    Widgets widgets{key, {tool->prog_entry}, {}, {}, {}};
    for (const ProgrammerPanel::ProgrammerRow& row : tool->prog_rows)
        widgets.labels.push_back(row.value);
    widgets.programmer = tool;
    return widgets;
}

Widgets widgets_in(PanelKey key, const DatePanel* dates) {
    Widgets widgets{key,
                    {dates->start_entry, dates->end_entry},
                    {},
                    {dates->result_label},
                    {dates->compute_button}};
    widgets.dates = dates;
    return widgets;
}

Widgets converter_widgets(PanelKey key, const ConverterForm& form) {
    Widgets widgets{key, {form.amount}, {form.from, form.to}, {form.result}, {form.convert}};
    widgets.form = &form;
    return widgets;
}

Widgets widgets_in(PanelKey key, const CurrencyPanel* money) {
    Widgets widgets = converter_widgets(key, money->form);
    widgets.labels.push_back(money->note);
    return widgets;
}

Widgets widgets_in(PanelKey key, const UnitPanel* units) {
    Widgets widgets = converter_widgets(key, units->form);
    widgets.units = units->units();
    return widgets;
}

Widgets widgets_in(PanelKey key, const AboutPanel* about) {
    Widgets widgets{
        key, {}, {}, {about->name_label, about->copyright_label, about->modes_label}, {}};
    if (about->photo_label != nullptr) widgets.labels.push_back(about->photo_label);
    return widgets;
}

// Every panel of `window`, in panel order.
std::vector<Widgets> widgets_of(const Orvanti& window) {
    std::vector<Widgets> panels;
    window.for_each_panel(
        [&](PanelKey key, auto* panel) { panels.push_back(widgets_in(key, panel)); });
    return panels;
}

class Session {
public:
    Session(Orvanti& window, std::uint32_t seed)
        : window_(window),
          engine_(window.engine()),
          seed_(seed),
          random_(seed),
          panels_(widgets_of(window)) {
        for (const Widgets& panel : panels_)
            if (panel.keypad != nullptr) displays_.push_back(panel.keypad->display);
        model_.display = engine_.display_var();
        model_.expression = engine_.expression();
        model_.memory = engine_.memory_value();
        texts_ = other_texts();
    }

    // Runs `steps` random steps; false at the first broken rule (reported).
    bool run(int steps) {
        for (step_ = 0; step_ < steps; ++step_) {
            if (step_ > 0 && step_ % EQUALS_EVERY == 0) {
                if (!checked_equals()) return false;
                continue;
            }
            // The timers too: the graph is drawn 50 ms after its panel is shown.
            // What they change is no key's doing.
            if (step_ % 16 == 0) {
                QApplication::processEvents();
                texts_ = other_texts();
            }
            if (!random_step()) return false;
        }
        return true;
    }

private:
    // The engine as it must be. `display` is unknown (empty optional) while the
    // user's own edit of a display field is on show.
    struct Model {
        std::string expression;
        std::optional<QString> display;
        double memory = 0.0;
    };

    const Widgets& widgets(PanelKey key) const { return panels_[index_of(key)]; }
    const Widgets& shown() const { return widgets(window_.shown_panel()); }
    bool on_keypad() const { return shown().keypad != nullptr; }
    // The keypad on show; only while on_keypad().
    KeypadPanel* shown_keypad() const { return shown().keypad; }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }

    void note(const QString& action) {
        recent_.push_back(QStringLiteral("%1: %2").arg(step_).arg(action));
        if (recent_.size() > 25) recent_.pop_front();
    }

    bool fail(const std::string& what) {
        std::ostringstream out;
        out << what << "\n  at step " << step_ << " of the session with seed " << seed_
            << " (ORVANTI_SESSION_SEED=" << seed_ << " repeats it)\n  expression \""
            << engine_.expression() << "\", display \"" << engine_.display_var().toStdString()
            << "\", memory " << engine_.memory_value() << ", panel "
            << panel_name(window_.shown_panel()) << "\n  last steps:";
        for (const QString& line : recent_) out << "\n    " << line.toStdString();
        ADD_FAILURE() << out.str();
        return false;
    }

    // ---- The engine's operations, as the model sees them -------------------------
    void set_expression(std::string text) {
        model_.expression = std::move(text);
        model_.display = model_.expression.empty() ? QStringLiteral("0")
                                                   : QString::fromLatin1(model_.expression);
    }
    void show_result(const std::optional<std::string>& text) {
        if (!text) {
            model_.expression.clear();
            model_.display = ERREUR;
        } else {
            set_expression(*text);
        }
    }
    void model_calculate() {
        if (!model_.expression.empty()) show_result(core_equals(model_.expression));
    }
    void model_memory(bool add) {
        const calc::Result value = value_or_zero(model_.expression);
        if (!value) return;
        const calc::Result sum = add ? calc::add(calc::Number(model_.memory), *value)
                                     : calc::subtract(calc::Number(model_.memory), *value);
        if (sum) model_.memory = calc::to_double(*sum).value();
    }
    void model_key_label(const QString& label) {
        const std::string text = label.toStdString();
        if (is_function_key(text)) {
            const calc::Result value = value_or_zero(model_.expression);
            return show_result(value ? shown_text(function_key_value(text, *value)) : std::nullopt);
        }
        if (text == "C") return set_expression({});
        if (text == "⌫") {
            std::string shorter = model_.expression;
            if (!shorter.empty()) shorter.pop_back();
            return set_expression(shorter);
        }
        if (text == "+/-") {
            const std::string& e = model_.expression;
            return set_expression(e.starts_with('-') ? e.substr(1) : "-" + e);
        }
        if (text == "=") return model_calculate();
        if (text == "%") return show_result(core_percent(model_.expression));
        if (text == "MC") {
            model_.memory = 0.0;
            return;
        }
        if (text == "MR")
            return set_expression(calc::number_to_text(calc::Number(model_.memory)).value());
        if (text == "M+") return model_memory(true);
        if (text == "M-") return model_memory(false);
        set_expression(model_.expression + (text == "x^y" ? "**" : text));
    }
    // A key press while a keypad panel is on show; `in_display` when a display
    // field had the focus and edited itself first.
    void model_key(const Key& key, bool in_display) {
        const bool typed = key.text.size() == 1 && key.text[0].unicode() < 128 &&
                           TYPED_CHARACTERS.find(static_cast<char>(key.text[0].unicode())) !=
                               std::string_view::npos;
        if (typed) return set_expression(model_.expression + key.text.toStdString());
        if (key.code == Qt::Key_Return) {
            if (!model_.expression.empty()) return model_calculate();
        } else if (key.code == Qt::Key_Backspace) {
            std::string shorter = model_.expression;
            if (!shorter.empty()) shorter.pop_back();
            return set_expression(shorter);
        } else if (key.code == Qt::Key_Escape) {
            return set_expression({});
        }
        // Ignored by the engine: a display field keeps its own edit on show.
        if (in_display) model_.display.reset();
    }

    // ---- Random steps ------------------------------------------------------------
    bool random_step() {
        const int roll = pick(100);
        if (roll < 4) {
            // The keypads half of the time: most keys are meant for them.
            if (chance(50))
                return switch_panel(chance(60) ? PanelKey::standard : PanelKey::scientific);
            return switch_panel(panels_[pick(panels_.size())].key);
        }
        if (roll < 5) return resize_window();
        if (roll < 8) return move_pointer();
        if (on_keypad()) {
            if (roll < 10) return drag_off_key();
            if (roll < 50) return click_keypad_key();
            if (roll < 56) return click_display();
            return press_calculator_key();
        }
        return other_panel_step();
    }

    bool switch_panel(PanelKey key) {
        note(QStringLiteral("show ") + name_of(key));
        QTest::mouseClick(window_.sidebar_entry(key), Qt::LeftButton);
        if (window_.shown_panel() != key) return fail("the sidebar did not switch panels");
        return check_engine() && check_other_texts();
    }

    bool click_keypad_key() {
        static const QString TYPED = QString::fromLatin1(TYPED_CHARACTERS);
        // Mostly digits and operators, so that "=" often meets a valid expression.
        const int roll = pick(100);
        const QString group = roll < 55   ? QStringLiteral("0123456789")
                              : roll < 80 ? QStringLiteral("+-*/")
                              : roll < 85 ? QStringLiteral("().")
                                          : QString();
        std::vector<QPushButton*> keys;
        for (QPushButton* key : shown().buttons) {
            const QString label = key->text();
            const bool in_group = label.size() == 1 && group.contains(label);
            if (group.isEmpty() ? label.size() != 1 || !TYPED.contains(label) : in_group)
                keys.push_back(key);
        }
        QPushButton* key = keys[pick(keys.size())];
        note(QStringLiteral("click ") + key->text());
        model_key_label(key->text());
        QTest::mouseClick(key, Qt::LeftButton);
        return check_engine() && check_other_texts();
    }

    // Sizes from the minimum to a large screen: the rows, the canvas and the
    // keypads lay themselves out again.
    bool resize_window() {
        const QSize size(520 + pick(900), 480 + pick(600));
        note(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
        window_.resize(size);
        QApplication::processEvents();
        return check_engine() && check_other_texts();
    }

    // The pointer over some widget of the panel or the sidebar: hover faces only.
    bool move_pointer() {
        std::vector<QWidget*> targets;
        for (QPushButton* b : shown().buttons) targets.push_back(b);
        for (const Widgets& w : panels_) targets.push_back(window_.sidebar_entry(w.key));
        QWidget* target = targets[pick(targets.size())];
        note(QStringLiteral("pointer over %1")
                 .arg(target->objectName().isEmpty() ? qobject_cast<QPushButton*>(target)->text()
                                                     : target->objectName()));
        QTest::mouseMove(target, QPoint(pick(std::max(1, target->width())),
                                        pick(std::max(1, target->height()))));
        return check_engine() && check_other_texts();
    }

    // A key pressed, then left with the button held and released elsewhere: no click.
    bool drag_off_key() {
        QPushButton* key = shown().buttons[pick(shown().buttons.size())];
        note(QStringLiteral("drag off ") + key->text());
        QTest::mousePress(key, Qt::LeftButton);
        const QPoint away(key->width() / 2, -key->height());
        QTest::mouseMove(key, away);
        QTest::mouseRelease(key, Qt::LeftButton, {}, away);
        return check_engine() && check_other_texts();
    }

    bool click_display() {
        QLineEdit* display = shown_keypad()->display;
        const QPoint at(1 + pick(std::max(1, display->width() - 2)), display->height() / 2);
        note(QStringLiteral("click into the display"));
        QTest::mouseClick(display, Qt::LeftButton, {}, at);
        return check_engine() && check_other_texts();
    }

    Key random_calculator_key() {
        static const Key OTHERS[] = {
            {Qt::Key_Return, "\r"},     {Qt::Key_Enter, "\r"}, {Qt::Key_Backspace, "\b"},
            {Qt::Key_Escape, "\x1b"},   {Qt::Key_Equal, "="},  {Qt::Key_Percent, "%"},
            {Qt::Key_AsciiCircum, "^"}, {Qt::Key_Comma, ","},  {Qt::Key_Space, " "},
            {Qt::Key_A, "a"},           {Qt::Key_E, "e"},      {Qt::Key_P, "p"},
            {Qt::Key_Delete, {}},       {Qt::Key_Shift, {}},   {Qt::Key_Left, {}},
            {Qt::Key_Right, {}},        {Qt::Key_Home, {}},    {Qt::Key_End, {}},
            {Qt::Key_F1, {}},           {Qt::Key_Control, {}}, {Qt::Key_Tab, "\t"},
            {Qt::Key_Backtab, {}},
        };
        if (chance(40)) return character_key(QChar(u'0' + pick(10)));
        if (chance(50))
            return character_key(QChar(TYPED_CHARACTERS[pick(TYPED_CHARACTERS.size())]));
        return OTHERS[pick(std::size(OTHERS))];
    }

    bool press_calculator_key() {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) target = &window_;
        const Key key = qobject_cast<QPushButton*>(target) != nullptr && chance(40)
                            ? Key{Qt::Key_Space, QStringLiteral(" ")}
                            : random_calculator_key();
        const bool in_display = std::ranges::find(displays_, target) != displays_.end();
        note(QStringLiteral("key %1 \"%2\" to %3")
                 .arg(key.code, 0, 16)
                 .arg(key.text.toHtmlEscaped())
                 .arg(target->objectName().isEmpty() ? target->metaObject()->className()
                                                     : target->objectName()));
        model_key(key, in_display);
        // Tab and the arrows walk the focus over the keys too; Space then presses
        // the focused key (on its release, after the engine ignored the Space).
        if (key.code == Qt::Key_Space &&
            std::ranges::find(shown().buttons, target) != shown().buttons.end())
            model_key_label(static_cast<QPushButton*>(target)->text());
        press(target, key.code, key.text);
        return check_engine() && check_other_texts();
    }

    // Something typed into, picked in or pressed on a panel other than the keypads:
    // the engine must not notice.
    bool other_panel_step() {
        const Widgets& panel = shown();
        const int roll = pick(100);
        bool ok = true;
        if (roll < 55 && !panel.entries.empty()) {
            ok = type_into(panel.entries[pick(panel.entries.size())]);
        } else if (roll < 70 && !panel.lists.empty()) {
            QComboBox* list = panel.lists[pick(panel.lists.size())];
            static const int MOVES[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End};
            const int move = MOVES[pick(std::size(MOVES))];
            note(QStringLiteral("list %1 key %2").arg(list->accessibleName()).arg(move, 0, 16));
            list->setFocus();
            press(list, move);
        } else if (!panel.buttons.empty() && (panel.graph == nullptr || chance(30))) {
            ok = press_button(panel, panel.buttons[pick(panel.buttons.size())]);
        } else {
            note(QStringLiteral("key to the window"));
            press(&window_, Qt::Key_5, QStringLiteral("5"));
        }
        if (!ok) return false;
        texts_ = other_texts();
        return check_engine() && check_panel_readers();
    }

    QString random_text() {
        // Digits of several scripts, the readers' separators and signs, white space
        // they accept and some they refuse, and letters.
        static const QString POOL = QStringLiteral(
            "0123456789012345678901234567890123456789//////,,..__--++ee  xXab"
            "\u0665\u0661\uff13\u00a0\u3000\u200b\u00b2");
        QString text;
        for (int n = 1 + pick(6); n > 0; --n) text += POOL[pick(POOL.size())];
        return text;
    }

    bool type_into(QLineEdit* entry) {
        QTest::mouseClick(entry, Qt::LeftButton, {},
                          QPoint(1 + pick(std::max(1, entry->width() - 2)), entry->height() / 2));
        const int roll = pick(100);
        if (roll < 15) {
            note(QStringLiteral("clear %1").arg(entry->accessibleName()));
            entry->selectAll();
            press(entry, Qt::Key_Backspace, QStringLiteral("\b"));
        } else if (roll < 25) {
            note(QStringLiteral("backspace in %1").arg(entry->accessibleName()));
            press(entry, Qt::Key_Backspace, QStringLiteral("\b"));
        } else if (roll < 32) {
            // Keys the calculator would act on, typed where it must not.
            static const Key KEYS[] = {{Qt::Key_Return, "\r"},
                                       {Qt::Key_Escape, "\x1b"},
                                       {Qt::Key_Delete, {}},
                                       {Qt::Key_Home, {}}};
            const Key& key = KEYS[pick(std::size(KEYS))];
            note(QStringLiteral("key %1 in %2").arg(key.code, 0, 16).arg(entry->accessibleName()));
            press(entry, key.code, key.text);
        } else {
            const QString text = random_text();
            note(QStringLiteral("type \"%1\" into %2").arg(text, entry->accessibleName()));
            for (const QChar c : text) {
                const Key key = character_key(c);
                press(entry, key.code, key.text);
            }
        }
        // The programmer's rows follow every change of its text.
        if (shown().programmer != nullptr) return check_programmer();
        return true;
    }

    bool press_button(const Widgets& panel, QPushButton* button) {
        note(QStringLiteral("click %1").arg(button->text()));
        QTest::mouseClick(button, Qt::LeftButton);
        if (const DatePanel* dates = panel.dates) {
            const QString expected =
                typed_text::date_difference_text(dates->date_start.get(), dates->date_end.get());
            if (dates->date_result.get() != expected)
                return fail("the date result is not the difference of the dates on show");
        } else if (const ConverterForm* form = panel.form) {
            const QString amount = form->amount->text();
            const QString from = form->from->currentText();
            const QString to = form->to->currentText();
            const QString expected =
                panel.units.empty() ? typed_text::convert_currency_text(amount, from, to)
                                    : typed_text::convert_unit_text(panel.units, amount, from, to);
            if (form->result->text() != expected)
                return fail("the converter's result is not the conversion of its texts on show");
        } else if (const GraphPanel* graph = panel.graph) {
            const auto& items = graph->graph_canvas->items();
            const std::optional<graph::Size> size =
                graph::plot_size(graph->graph_canvas->width(), graph->graph_canvas->height());
            if (!size) return true;
            const bool curve =
                graph::plot_points(graph->graph_expr.get().toStdString(), *size).size() >= 2;
            using Kind = GraphCanvas::Item::Kind;
            if (items.size() != 3 || items[0].kind != Kind::line || items[1].kind != Kind::line ||
                items[2].kind != (curve ? Kind::polyline : Kind::text))
                return fail("the graph is not two axes and the curve or message of its text");
        }
        return true;
    }

    // ---- Checks ------------------------------------------------------------------
    bool check_engine() {
        const QString display = engine_.display_var();
        for (QLineEdit* field : displays_)
            if (field->text() != display)
                return fail("a display field differs from the display text");
        for (const char c : engine_.expression())
            if (static_cast<unsigned char>(c) >= 128 || !std::strchr("0123456789.+-*/()piefna", c))
                return fail("the expression holds a character no key or result gives");
        if (engine_.expression() != model_.expression)
            return fail("the expression is not \"" + model_.expression + "\"");
        if (!same_double(engine_.memory_value(), model_.memory))
            return fail("the memory is not " + std::to_string(model_.memory));
        if (model_.display && display != *model_.display)
            return fail("the display is not \"" + model_.display->toStdString() + "\"");
        // The engine's own rule, independent of the model.
        const QString shown_expression = engine_.expression().empty()
                                             ? QStringLiteral("0")
                                             : QString::fromLatin1(engine_.expression());
        if (model_.display && display != shown_expression &&
            !(display == ERREUR && engine_.expression().empty()))
            return fail("the display shows neither the expression nor \"Erreur\"");
        return true;
    }

    // The texts of every panel but the keypads. Not the graph's drawing: the timer
    // of an earlier visit to its panel may draw at any moment events are handled
    // (pointer moves handle them), which is no key's doing.
    struct OtherTexts {
        std::vector<QString> texts;
        friend bool operator==(const OtherTexts&, const OtherTexts&) = default;
    };
    OtherTexts other_texts() const {
        OtherTexts snapshot;
        for (const Widgets& w : panels_) {
            if (w.keypad != nullptr) continue;
            for (QLineEdit* e : w.entries) snapshot.texts.push_back(e->text());
            for (QComboBox* l : w.lists) snapshot.texts.push_back(l->currentText());
            for (QLabel* l : w.labels) snapshot.texts.push_back(l->text());
        }
        return snapshot;
    }

    bool check_other_texts() {
        const OtherTexts now = other_texts();
        if (now == texts_) return true;
        for (std::size_t i = 0; i < now.texts.size(); ++i)
            if (now.texts[i] != texts_.texts[i])
                return fail("a key aimed at the calculator changed \"" +
                            texts_.texts[i].left(60).toStdString() + "\" into \"" +
                            now.texts[i].left(60).toStdString() + "\" on another panel");
        return true;
    }

    bool check_programmer() {
        for (const Widgets& panel : panels_)
            if (panel.programmer != nullptr && !check_programmer(*panel.programmer)) return false;
        return true;
    }

    bool check_programmer(const ProgrammerPanel& panel) {
        const ProgrammerPanel* tool = &panel;
        const std::optional<mpz_class> value =
            typed_text::read_integer_text(tool->prog_decimal.get());
        static const int BASES[] = {2, 8, 16};
        for (std::size_t i = 0; i < tool->prog_rows.size(); ++i) {
            const QString expected = value ? typed_text::integer_form(*value, BASES[i]) : ERREUR;
            if (tool->prog_rows[i].value->text() != expected)
                return fail("a programmer row does not show the text's value");
        }
        return true;
    }

    bool check_panel_readers() { return check_programmer(); }

    // "=" on the Standard panel, checked against the core for the same text.
    bool checked_equals() {
        if (window_.shown_panel() != PanelKey::standard && !switch_panel(PanelKey::standard))
            return false;
        const KeypadPanel* keypad = window_.panel<PanelKey::standard>();
        QPushButton* equals = keypad->key(QStringLiteral("="));
        if (engine_.expression().empty()) {
            const QString digit = QString::number(1 + pick(9));
            note(QStringLiteral("click ") + digit);
            model_key_label(digit);
            QTest::mouseClick(keypad->key(digit), Qt::LeftButton);
        }
        const std::string before = engine_.expression();
        note(QStringLiteral("checked = on \"%1\"").arg(QString::fromLatin1(before).left(80)));
        model_key_label(QStringLiteral("="));
        QTest::mouseClick(equals, Qt::LeftButton);
        const std::optional<std::string> core = core_equals(before);
        const QString expected = core ? QString::fromLatin1(*core) : ERREUR;
        if (engine_.display_var() != expected)
            return fail("\"=\" does not show what the core gives for \"" + before + "\"");
        return check_engine() && check_other_texts();
    }

    Orvanti& window_;
    CalculatorEngine& engine_;
    const std::uint32_t seed_;
    std::mt19937 random_;
    std::vector<Widgets> panels_;
    std::vector<QLineEdit*> displays_;
    Model model_;
    OtherTexts texts_;
    std::deque<QString> recent_;
    int step_ = 0;
};

TEST(Session, LongRandomSessionKeepsEveryPanelConsistent) {
    Orvanti window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Active, so that a click into a field gives it the keyboard focus.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const std::uint32_t seed = env_number("ORVANTI_SESSION_SEED", DEFAULT_SEED);
    const int steps = static_cast<int>(env_number("ORVANTI_SESSION_STEPS", DEFAULT_STEPS));
    Session session(window, seed);
    EXPECT_TRUE(session.run(steps));
}

}  // namespace
