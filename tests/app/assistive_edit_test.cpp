// Edits made through the accessibility interface (an on-screen keyboard, voice
// control, a screen reader's commands) are edits like typing: they reach the
// field's bound text, so the panel computes with what the field shows, and the
// field's length bound refuses a too-long one whole.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <functional>

#include "app/window_test_support.h"
#include "convert/currency_panel.h"
#include "convert/unit_panel.h"
#include "graph/graph_canvas.h"
#include "graph/graph_panel.h"
#include "keypad/keypad_panel.h"
#include "keypad/keypad_test_support.h"
#include "tools/date_panel.h"
#include "tools/programmer_panel.h"
#include "ui/bound_text.h"

namespace {

using enum PanelKey;

// Looks up the interface behind insertText, replaceText and deleteText. A field without one is
// recorded as a failure and yields null, but the test runs on: the cases below dereference the
// result directly, so they count on the field having it.
QAccessibleEditableTextInterface* editable(QLineEdit* field) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(field);
    EXPECT_NE(found, nullptr);
    return found != nullptr ? found->editableTextInterface() : nullptr;
}

// Replaces the whole text by way of the accessible Value, not QLineEdit::setText, so that setting
// a field is itself an assistive edit.
void set_value(QLineEdit* field, const QString& text) {
    QAccessible::queryAccessibleInterface(field)->setText(QAccessible::Value, text);
}

// gtest builds a new fixture object for each test; the cases of a table inside one test share its
// window.
class AssistiveEdit : public widget_test::WindowFixture {};

// The two failures seen with Orca: the panels computed with the text from before the edit.
TEST_F(AssistiveEdit, ThePanelComputesWithTheEditedText) {
    // The edit runs first, then the text is read, then the result, which on most panels takes a
    // click on the action button.
    struct Case {
        const char* what;
        PanelKey panel;
        std::function<void(Orvanti&)> edit;
        std::function<QString(Orvanti&)> shown;   // the field's text after the edit
        std::function<QString(Orvanti&)> result;  // what the panel makes of it
        QString expected_text;
        QString expected_result;
    };
    const Case cases[] = {
        {"an amount with a digit put before it", currency,
         [](Orvanti& w) { editable(w.panel<currency>()->form.amount)->insertText(0, "2"); },
         [](Orvanti& w) { return w.panel<currency>()->form.amount->text(); },
         [](Orvanti& w) {
             // The amount starts as 1, so a 2 put before it gives 21, and 21 x 1.0800 = 22.6800.
             // Converting the text from before the edit would still say 1.0 EUR = 1.0800 USD.
             QTest::mouseClick(w.panel<currency>()->form.convert, Qt::LeftButton);
             return w.panel<currency>()->currency_result.get();
         },
         "21", "21.0 EUR = 22.6800 USD"},
        {"both dates set", date,
         [](Orvanti& w) {
             // The day comes first: 1 to 11 January is 10 days, whereas a month-first reading
             // would give 1 January to 1 November, 305 days.
             set_value(w.panel<date>()->start_entry, "01/01/2000");
             set_value(w.panel<date>()->end_entry, "11/01/2000");
         },
         [](Orvanti& w) { return w.panel<date>()->end_entry->text(); },
         [](Orvanti& w) {
             QTest::mouseClick(w.panel<date>()->compute_button, Qt::LeftButton);
             return w.panel<date>()->result_label->text();
         },
         "11/01/2000", "Difference : 10 jour(s)"},
        {"a part of f(x) replaced", graphing,
         [](Orvanti& w) { editable(w.panel<graphing>()->graph_entry)->replaceText(0, 3, "cos"); },
         [](Orvanti& w) { return w.panel<graphing>()->graph_entry->text(); },
         [](Orvanti& w) {
             // The end offset is exclusive: 0 to 3 covers the three letters of the function name
             // and leaves "(x)". The canvas's description carries the formula, so the plot is
             // checked without looking at pixels.
             QTest::mouseClick(w.panel<graphing>()->plot_button, Qt::LeftButton);
             return w.panel<graphing>()->graph_canvas->accessibleDescription();
         },
         "cos(x)", "Courbe de f(x) = cos(x)"},
        {"the programmer value set", programmer,
         [](Orvanti& w) { set_value(w.panel<programmer>()->prog_entry, "255"); },
         [](Orvanti& w) { return w.panel<programmer>()->prog_entry->text(); },
         [](Orvanti& w) { return w.panel<programmer>()->prog_rows[2].value->text(); }, "255",
         "0xff"},
        {"an amount cleared and typed again", volume,
         [](Orvanti& w) {
             // An end of -1 means the end of the text, so the field is emptied whatever its
             // length.
             editable(w.panel<volume>()->form.amount)->deleteText(0, -1);
             editable(w.panel<volume>()->form.amount)->insertText(0, "2.5");
         },
         [](Orvanti& w) { return w.panel<volume>()->form.amount->text(); },
         [](Orvanti& w) {
             QTest::mouseClick(w.panel<volume>()->form.convert, Qt::LeftButton);
             return w.panel<volume>()->result_var.get();
         },
         "2.5", "2.5 Litre = 2500.0000 Millilitre"},
        {"the first digit of a length deleted", length,
         [](Orvanti& w) {
             // Starting from a known 42, removing offsets 0 to 1 leaves 2, which is 0.0020 km; the
             // text before the deletion would give 0.0420.
             set_value(w.panel<length>()->form.amount, "42");
             editable(w.panel<length>()->form.amount)->deleteText(0, 1);
         },
         [](Orvanti& w) { return w.panel<length>()->form.amount->text(); },
         [](Orvanti& w) {
             QTest::mouseClick(w.panel<length>()->form.convert, Qt::LeftButton);
             return w.panel<length>()->result_var.get();
         },
         "2", "2.0 Metre = 0.0020 Kilometre"},
    };
    // Each case has a panel of its own, so no edit carries over into a later case through the
    // shared window.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.panel);
        c.edit(window);
        EXPECT_EQ(c.shown(window), c.expected_text);
        EXPECT_EQ(c.result(window), c.expected_result);
    }
}

// The display is edited like any field, and both displays show the edit; the engine never
// reads a display, so the next key shows the engine's own expression again.
TEST_F(AssistiveEdit, TheDisplayTakesTheEditAsItTakesATypedOne) {
    KeypadPanel* keypad = window.panel<standard>();
    widget_test::click_keys(*keypad, {"1", "+", "2"});
    // "1+2" has three characters, so offset 3 appends.
    editable(keypad->display)->insertText(3, "0");
    EXPECT_EQ(keypad->display->text(), "1+20");
    EXPECT_EQ(window.panel<scientific>()->display->text(), "1+20");
    // The result is 1+2 = 3, not the 21 that the edited "1+20" would give.
    widget_test::click_keys(*keypad, {"="});
    EXPECT_EQ(keypad->display->text(), "3");
}

// Past the bound the edit is refused whole, as a paste is; up to it, taken. Offsets outside
// the text take nothing.
TEST_F(AssistiveEdit, ATooLongOrMisplacedEditIsRefusedWhole) {
    show(date);
    QLineEdit* field = window.panel<date>()->start_entry;
    BoundText& bound = window.panel<date>()->date_start;
    set_value(field, "01/01/2000");
    // The longest text the field accepts: 64 characters pass, 65 are refused.
    const QString longest(64, QLatin1Char('1'));
    struct Case {
        const char* what;
        std::function<void(QAccessibleInterface*)> edit;
        QString expected;
    };
    // The starting text has 10 characters, so insertion offsets run from 0 to 10, and 11 and -1
    // fall just outside. A deletion ending at 40 is refused, not shortened to the end.
    const Case cases[] = {
        {"insert past the bound",
         [](QAccessibleInterface* e) {
             // 10 + 55 = 65, one over the bound.
             e->editableTextInterface()->insertText(2, QString(55, QLatin1Char('0')));
         },
         "01/01/2000"},
        {"replace past the bound",
         [](QAccessibleInterface* e) {
             // One character goes and 56 come: 10 - 1 + 56 = 65, again one over.
             e->editableTextInterface()->replaceText(0, 1, QString(56, QLatin1Char('0')));
         },
         "01/01/2000"},
        {"set past the bound",
         [](QAccessibleInterface* e) {
             e->setText(QAccessible::Value, QString(65, QLatin1Char('1')));
         },
         "01/01/2000"},
        {"insert beyond the end",
         [](QAccessibleInterface* e) { e->editableTextInterface()->insertText(11, "1"); },
         "01/01/2000"},
        {"insert before the start",
         [](QAccessibleInterface* e) { e->editableTextInterface()->insertText(-1, "1"); },
         "01/01/2000"},
        {"delete a reversed range",
         [](QAccessibleInterface* e) { e->editableTextInterface()->deleteText(5, 2); },
         "01/01/2000"},
        {"delete past the end",
         [](QAccessibleInterface* e) { e->editableTextInterface()->deleteText(2, 40); },
         "01/01/2000"},
        {"set up to the bound",
         [&](QAccessibleInterface* e) { e->setText(QAccessible::Value, longest); }, longest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restored on each pass, so no case depends on what the one before left.
        set_value(field, "01/01/2000");
        // Neither the start nor the end of the text, so a cursor reset to either would show.
        field->setCursorPosition(3);
        c.edit(QAccessible::queryAccessibleInterface(field));
        EXPECT_EQ(field->text(), c.expected);
        // The bound text must agree with the field after a refusal as well as after an accepted
        // edit.
        EXPECT_EQ(bound.get(), c.expected);
        // An expected text equal to the starting one marks a refused edit, which must leave the
        // cursor alone too; the accepted case is not held to that.
        if (c.expected == "01/01/2000") {
            EXPECT_EQ(field->cursorPosition(), 3);
        }
    }
}

}  // namespace
