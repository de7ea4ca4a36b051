// Every entry field takes texts up to its bound, whatever brings them in, and
// refuses a longer paste or edit whole; the program's own texts are never cut.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QToolTip>
#include <functional>

#include "app/orvanti.h"
#include "app/window_test_support.h"
#include "convert/currency_panel.h"
#include "convert/unit_panel.h"
#include "graph/graph_panel.h"
#include "keypad/keypad_panel.h"
#include "tools/date_panel.h"
#include "tools/programmer_panel.h"
#include "ui/entry_bounds.h"

namespace {

struct FieldCase {
    const char* name;
    PanelKey panel;
    QLineEdit* (*entry)(const Orvanti&);
    int bound;
};

using enum PanelKey;
const FieldCase FIELDS[] = {
    {"standard display", standard, [](const Orvanti& w) { return w.panel<standard>()->display; },
     DISPLAY_MAX_LENGTH},
    {"scientific display", scientific,
     [](const Orvanti& w) { return w.panel<scientific>()->display; }, DISPLAY_MAX_LENGTH},
    {"f(x)", graphing, [](const Orvanti& w) { return w.panel<graphing>()->graph_entry; },
     FUNCTION_MAX_LENGTH},
    {"programmer", programmer, [](const Orvanti& w) { return w.panel<programmer>()->prog_entry; },
     PROGRAMMER_MAX_LENGTH},
    {"start date", date, [](const Orvanti& w) { return w.panel<date>()->start_entry; },
     DATE_MAX_LENGTH},
    {"end date", date, [](const Orvanti& w) { return w.panel<date>()->end_entry; },
     DATE_MAX_LENGTH},
    {"currency amount", currency, [](const Orvanti& w) { return w.panel<currency>()->form.amount; },
     AMOUNT_MAX_LENGTH},
    {"volume amount", volume, [](const Orvanti& w) { return w.panel<volume>()->form.amount; },
     AMOUNT_MAX_LENGTH},
    {"length amount", length, [](const Orvanti& w) { return w.panel<length>()->form.amount; },
     AMOUNT_MAX_LENGTH},
};

const QString MEGABYTE(1 << 20, QLatin1Char('7'));

QString refusal_tip(int bound) {
    return QStringLiteral("Trop long : %1 caractères au plus").arg(bound);
}

class EntryBounds : public widget_test::WindowFixture {
protected:
    // Shows the field's panel and gives the field the focus.
    QLineEdit* field_of(const FieldCase& field) {
        show(field.panel);
        QLineEdit* entry = field.entry(window);
        entry->setFocus();
        return entry;
    }

    // Ctrl+A, then Ctrl+V of `text`.
    static void paste_over(QLineEdit* entry, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_F(EntryBounds, APasteUpToTheBoundIsTakenAndALongerOneRefusedWhole) {
    for (const FieldCase& field : FIELDS) {
        SCOPED_TRACE(field.name);
        QLineEdit* entry = field_of(field);
        const QString longest(field.bound, QLatin1Char('5'));
        paste_over(entry, longest);
        EXPECT_EQ(entry->text(), longest);

        QToolTip::showText(QPoint(0, 0), QStringLiteral("-"));  // so that a new tip shows
        QApplication::processEvents();
        EXPECT_EQ(QToolTip::text(), "-") << "a text that fits raises no tip";
        paste_over(entry, QString(field.bound + 1, QLatin1Char('6')));
        EXPECT_EQ(entry->text(), longest);
        QApplication::processEvents();
        EXPECT_EQ(QToolTip::text(), refusal_tip(field.bound)) << "the refusal shows";

        // A shorter text, so that the megabyte would replace a different one.
        paste_over(entry, QStringLiteral("12"));
        EXPECT_EQ(entry->text(), "12");
        paste_over(entry, MEGABYTE);
        EXPECT_EQ(entry->text(), "12");
        EXPECT_EQ(entry->selectedText(), "12") << "the selection is back as it was";
    }
}

// Each way a text comes into a field, one character past the bound and at it.
TEST_F(EntryBounds, EveryWayInMeetsTheSameBound) {
    // Under the offscreen platform there is no selection clipboard, so Qt ignores a
    // middle click; where there is one, a middle click calls QLineEdit::insert.
    const bool middle_click = QApplication::clipboard()->supportsSelection();
    const std::pair<const char*, std::function<void(QLineEdit*, const QString&)>> ways[] = {
        {"Ctrl+V",
         [](QLineEdit* entry, const QString& text) {
             QApplication::clipboard()->setText(text);
             QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert",
         [](QLineEdit* entry, const QString& text) {
             QApplication::clipboard()->setText(text);
             QTest::keyClick(entry, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"context menu",  // its "Coller" calls paste()
         [](QLineEdit* entry, const QString& text) {
             QApplication::clipboard()->setText(text);
             entry->paste();
         }},
        {"middle button",
         [middle_click](QLineEdit* entry, const QString& text) {
             if (middle_click) {
                 QApplication::clipboard()->setText(text, QClipboard::Selection);
                 QTest::mouseClick(entry, Qt::MiddleButton);
             } else {
                 entry->insert(text);
             }
         }},
        {"drop",
         [](QLineEdit* entry, const QString& text) {
             QMimeData data;
             data.setText(text);
             const QPoint at(entry->width() - 4, entry->height() / 2);  // after the last character
             QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(entry, &enter);
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(entry, &drop);
         }},
        {"input method",
         [](QLineEdit* entry, const QString& text) {
             QInputMethodEvent commit;
             commit.setCommitString(text);
             QApplication::sendEvent(entry, &commit);
         }},
    };
    for (const FieldCase& field : FIELDS) {
        QLineEdit* entry = field_of(field);
        for (const auto& [way, bring] : ways) {
            SCOPED_TRACE(std::string(field.name) + ", " + way);
            const QString start(field.bound - 10, QLatin1Char('4'));
            paste_over(entry, start);
            entry->end(false);
            bring(entry, QString(11, QLatin1Char('3')));
            EXPECT_EQ(entry->text(), start);
            bring(entry, MEGABYTE);
            EXPECT_EQ(entry->text(), start);
            entry->end(false);
            bring(entry, QString(10, QLatin1Char('3')));
            EXPECT_EQ(entry->text().size(), field.bound);
            EXPECT_EQ(entry->text().count(QLatin1Char('3')), 10);
        }
    }
}

TEST_F(EntryBounds, AFullFieldTakesNoTypedCharacterButStillDeletes) {
    for (const FieldCase& field : FIELDS) {
        SCOPED_TRACE(field.name);
        QLineEdit* entry = field_of(field);
        const QString longest(field.bound, QLatin1Char('5'));
        paste_over(entry, longest);
        // A letter: the calculator ignores it, so the display keeps the field's own text.
        QTest::keyClick(entry, Qt::Key_A);
        EXPECT_EQ(entry->text(), longest);
        QTest::keyClick(entry, Qt::Key_Home);
        QTest::keyClick(entry, Qt::Key_Delete);
        EXPECT_EQ(entry->text().size(), field.bound - 1);
        QTest::keyClick(entry, Qt::Key_A);
        EXPECT_EQ(entry->text(), "a" + longest.mid(1));
    }
}

TEST_F(EntryBounds, TheProgramsOwnTextsAreNeverCut) {
    using Setter = std::function<void(const QString&)>;
    const auto bound = [](BoundText& text) -> Setter {
        return [&text](const QString& value) { text.set(value); };
    };
    // The display shows the engine's expression.
    const Setter expression = [this](const QString& value) {
        window.engine().clear_all();
        window.engine().add_text(value.toStdString());
    };
    const std::pair<Setter, FieldCase> texts[] = {
        {expression, FIELDS[0]},
        {bound(window.panel<graphing>()->graph_expr), FIELDS[2]},
        {bound(window.panel<programmer>()->prog_decimal), FIELDS[3]},
        {bound(window.panel<date>()->date_start), FIELDS[4]},
        {bound(window.panel<date>()->date_end), FIELDS[5]},
        {bound(window.panel<currency>()->currency_amount), FIELDS[6]},
    };
    for (const auto& [set, field] : texts) {
        SCOPED_TRACE(field.name);
        QLineEdit* entry = field_of(field);
        const QString twice(2 * field.bound, QLatin1Char('8'));
        set(twice);
        EXPECT_EQ(entry->text(), twice);
        // Edits may keep the program's length but not go past it.
        QTest::keyClick(entry, Qt::Key_Home);
        QTest::keyClick(entry, Qt::Key_Delete);
        QTest::keyClick(entry, Qt::Key_B);
        EXPECT_EQ(entry->text(), "b" + twice.mid(1));
        QTest::keyClick(entry, Qt::Key_C);
        EXPECT_EQ(entry->text(), "b" + twice.mid(1));
        // A short text from the program brings the field's own bound back.
        set(QStringLiteral("1"));
        paste_over(entry, QString(field.bound + 1, QLatin1Char('2')));
        EXPECT_EQ(entry->text(), "1");
    }

    // The engine's expression, made longer than the bound by keys, shows whole.
    window.show_frame(standard);
    CalculatorEngine& engine = window.engine();
    engine.clear_all();
    const std::string digits(DISPLAY_MAX_LENGTH + 5, '9');
    engine.add_text(digits);
    engine.add_text("+1");
    for (KeypadPanel* keypad : {window.panel<standard>(), window.panel<scientific>()})
        EXPECT_EQ(keypad->display->text().toStdString(), digits + "+1");
}

TEST_F(EntryBounds, UndoKeepsHandEditsButNotEveryWholesalePaste) {
    QLineEdit* entry = field_of(FIELDS[2]);
    const QString before = entry->text();
    QTest::keyClicks(entry, "+1");
    QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(entry->text(), before);

    // Wholesale pastes of the longest text, back and forth: the history goes once
    // they add up to its limit, and the field keeps its text and cursor.
    const QString ones(FUNCTION_MAX_LENGTH, QLatin1Char('1'));
    for (int i = 0; i < 2 * UNDO_HISTORY_CHARACTERS / FUNCTION_MAX_LENGTH; ++i) {
        paste_over(entry, QString(FUNCTION_MAX_LENGTH, QLatin1Char('2')));
        paste_over(entry, ones);
        QApplication::processEvents();
        if (!entry->isUndoAvailable()) break;
    }
    EXPECT_FALSE(entry->isUndoAvailable());
    EXPECT_EQ(entry->text(), ones);
    EXPECT_EQ(entry->cursorPosition(), FUNCTION_MAX_LENGTH);
    EXPECT_EQ(window.panel<graphing>()->graph_expr.get(), entry->text());

    QTest::keyClick(entry, Qt::Key_Backspace);
    QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(entry->text(), ones);
}

}  // namespace
