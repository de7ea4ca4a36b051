// What a screen reader hears wherever the focus is: the announcer, seen through
// Qt's accessibility interfaces as a status bar holding a notification whose
// label has the text, and what each panel and key has it say.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <ostream>
#include <vector>

#include "app/sidebar.h"
#include "app/window_test_support.h"
#include "convert/currency_panel.h"
#include "convert/unit_panel.h"
#include "graph/graph_canvas.h"
#include "graph/graph_panel.h"
#include "keypad/keypad_panel.h"
#include "keypad/keypad_test_support.h"
#include "tools/date_panel.h"
#include "tools/programmer_panel.h"
#include "ui/accessible_events.h"
#include "ui/workarounds/announcer.h"

namespace {

using widget_test::accessible;

using enum PanelKey;
using Texts = std::vector<QString>;

// What Orca 43 makes of a notification that appears: nothing unless it is a
// notification; no role word when an ancestor is a status bar; and the text of
// its child labels, for speech, braille and its history. Empty when there is no
// status bar above it, which would bring the role word back.
QString said_by_notification(QAccessibleInterface* notice) {
    if (notice == nullptr || notice->role() != QAccessible::Notification) return {};
    bool under_status_bar = false;
    for (QAccessibleInterface* up = notice->parent(); up != nullptr; up = up->parent())
        if (up->role() == QAccessible::StatusBar) under_status_bar = true;
    if (!under_status_bar) return {};
    QString said;
    for (int i = 0; i < notice->childCount(); ++i)
        if (notice->child(i)->role() == QAccessible::StaticText)
            said += notice->child(i)->text(QAccessible::Name);
    return said;
}

// The notifications shown while a test runs. Qt tells assistive tools that a
// widget appears as it sends it its show event; the offscreen platform has no
// accessibility bridge to capture (QAccessible stays inactive there), so the show
// events are what is recorded, with what a screen reader makes of them.
class NotificationListener : public QObject {
public:
    explicit NotificationListener(Orvanti& window) {
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(widget);
            if (seen != nullptr && seen->role() == QAccessible::Notification)
                widget->installEventFilter(this);
        }
    }

    Texts heard;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(watched);
            // Named by nothing: a name would be said besides the label.
            EXPECT_EQ(notice->text(QAccessible::Name), "");
            heard.push_back(said_by_notification(notice));
        }
        return false;
    }
};

class Heard : public widget_test::WindowFixture {
protected:
    // Types `text` over the whole text of `field`, as a user does.
    static void retype(QLineEdit* field, const char* text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromUtf8(text));
        ASSERT_EQ(field->text(), QString::fromUtf8(text));
    }

    Announcer* announcer() { return window.findChild<Announcer*>(); }

    NotificationListener listener{window};
    Texts& heard = listener.heard;
};

TEST_F(Heard, TheAnnouncerIsAStatusBarOfNoSizeHoldingANotificationAndItsLabel) {
    ASSERT_NE(announcer(), nullptr);
    QAccessibleInterface* bar = accessible(announcer());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_FALSE(bar->state().invisible);  // shown with the window, before any text
    EXPECT_EQ(announcer()->size(), QSize(0, 0));
    EXPECT_EQ(bar->parent()->role(), QAccessible::Window);
    ASSERT_EQ(bar->childCount(), 1);

    QAccessibleInterface* notice = bar->child(0);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->object(), announcer()->notice());
    EXPECT_TRUE(notice->state().invisible);  // nothing announced yet
    EXPECT_EQ(notice->text(QAccessible::Name), "");

    announcer()->announce(QStringLiteral("5"));
    EXPECT_FALSE(notice->state().invisible);
    ASSERT_EQ(notice->childCount(), 1);
    QAccessibleInterface* label = notice->child(0);
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    EXPECT_EQ(label->object(), announcer()->label());
    EXPECT_EQ(label->text(QAccessible::Name), "5");
    EXPECT_FALSE(label->state().invisible);
    EXPECT_EQ(notice->text(QAccessible::Name), "");
    EXPECT_EQ(announcer()->text(), "5");
    // Nothing of it takes the focus or shows.
    for (QWidget* part :
         {static_cast<QWidget*>(announcer()), static_cast<QWidget*>(announcer()->notice()),
          static_cast<QWidget*>(announcer()->label())}) {
        EXPECT_EQ(part->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(part->size(), QSize(0, 0));
    }
}

// The same text twice is said twice: each announcement shows the notice anew.
TEST_F(Heard, EachAnnouncementShowsTheNoticeAnew) {
    announcer()->announce(QStringLiteral("5"));
    announcer()->announce(QStringLiteral("5"));
    announcer()->announce(QStringLiteral("Erreur"));
    EXPECT_EQ(heard, (Texts{"5", "5", "Erreur"}));
}

TEST_F(Heard, ResultsOfTheKeypadsOnceAndOnlyAwayFromTheDisplay) {
    KeypadPanel* keypad = window.panel<standard>();
    // Typed while a sidebar entry has the focus.
    window.sidebar_entry(standard)->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "2+3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(heard, Texts{"5"});
    // Keys clicked: the key takes no focus.
    widget_test::click_keys(*keypad, {"1", "/", "0", "="});
    widget_test::click_keys(*keypad, {"MR"});
    EXPECT_EQ(keypad->display->text(), "0.0");
    EXPECT_EQ(heard, (Texts{"5", "Erreur", "0"}));
    // The display with the focus speaks its new text itself: nothing more is said.
    heard.clear();
    keypad->display->setFocus();
    QTest::keyClick(keypad->display, Qt::Key_Escape);
    QTest::keyClicks(keypad->display, "6*7.5");
    QTest::keyClick(keypad->display, Qt::Key_Return);
    EXPECT_EQ(keypad->display->text(), "45.0");
    widget_test::click_keys(*keypad, {"+/-", "C"});
    EXPECT_EQ(heard, Texts{});
    // The function keys of the other keypad, shown now.
    show(scientific);
    window.sidebar_entry(scientific)->setFocus();
    widget_test::click_keys(*window.panel<scientific>(), {"2", "sqrt"});
    EXPECT_EQ(window.panel<scientific>()->display->text(), "1.4142135624");
    EXPECT_EQ(heard, Texts{"1 virgule 4 1 4 2 1 3 5 6 2 4"});
}

// A key that changes the display without showing a result, clicked or pressed
// away from the display: what the display then holds, said once.
struct EditCase {
    const char* name;
    std::vector<const char*> typed;    // characters typed first, not said
    std::vector<const char*> clicked;  // then keys clicked, or, for "Escape" and
                                       // "Backspace", pressed
    Texts heard;
    const char* display;
};

// A case is named by its name in test lists, not by its bytes.
void PrintTo(const EditCase& edit, std::ostream* out) {
    *out << edit.name;
}

class DisplayAfterAKey : public Heard, public testing::WithParamInterface<EditCase> {};

TEST_P(DisplayAfterAKey, IsSaidWhenItChanged) {
    const EditCase& edit = GetParam();
    KeypadPanel* keypad = window.panel<standard>();
    QWidget* away = window.sidebar_entry(standard);
    away->setFocus();
    for (const char* typed : edit.typed) QTest::keyClicks(away, typed);
    heard.clear();
    for (const char* key : edit.clicked) {
        if (QString(key) == "Escape")
            QTest::keyClick(away, Qt::Key_Escape);
        else if (QString(key) == "Backspace")
            QTest::keyClick(away, Qt::Key_Backspace);
        else
            widget_test::click_keys(*keypad, {key});
    }
    EXPECT_EQ(keypad->display->text(), QString::fromUtf8(edit.display));
    EXPECT_EQ(heard, edit.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DisplayAfterAKey,
    testing::Values(EditCase{"clear", {"12"}, {"C"}, {"0"}, "0"},
                    EditCase{"clear_twice", {"12"}, {"C", "C"}, {"0"}, "0"},
                    EditCase{"escape", {"7*2"}, {"Escape"}, {"0"}, "0"},
                    EditCase{"erase", {"2.5"}, {"⌫"}, {"2 virgule"}, "2."},
                    EditCase{"erase_all", {"45"}, {"⌫", "Backspace", "⌫"}, {"4", "0"}, "0"},
                    EditCase{
                        "sign", {"8-3"}, {"+/-", "+/-"}, {"moins 8 moins 3", "8 moins 3"}, "8-3"},
                    // The memory keys other than MR change the memory only: nothing to say.
                    EditCase{"memory", {"5"}, {"M+", "M+", "M-", "MC"}, {}, "5"},
                    // MR shows a result: said once, even where it leaves the display as it was.
                    EditCase{"recall", {"5"}, {"M+", "C", "MR", "MR"}, {"0", "5", "5"}, "5.0"},
                    EditCase{"error", {"1/0"}, {"=", "⌫"}, {"Erreur", "0"}, "0"}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST_F(Heard, ThePanelChosenAndTheResultsOfTheOtherPanels) {
    QTest::mouseClick(window.sidebar_entry(settings), Qt::LeftButton);
    QTest::mouseClick(window.sidebar_entry(graphing), Qt::LeftButton);
    QTest::mouseClick(window.panel<graphing>()->plot_button, Qt::LeftButton);
    show(date);
    QTest::mouseClick(window.panel<date>()->compute_button, Qt::LeftButton);
    show(currency);
    QTest::mouseClick(window.panel<currency>()->form.convert, Qt::LeftButton);
    show(length);
    QTest::mouseClick(window.panel<length>()->form.convert, Qt::LeftButton);
    EXPECT_EQ(heard,
              (Texts{"Paramètres", "Graphique", "Courbe de f(x) = sin(x)", "Différence, 0 jour",
                     "1 EUR égale 1 virgule 0 8 USD", "1 Mètre égale 0 virgule 0 0 1 Kilomètre"}));
    // The first plot, 50 ms after the panel appeared, is not said after the panel's name.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.panel<graphing>()->graph_canvas->clears() >= 2; }));
    EXPECT_EQ(heard.size(), 6u);
}

// A result is said as its label is named for assistive tools, while the screen keeps its text.
TEST_F(Heard, ResultsSaidAsTheirLabelsAreNamedWithTheScreenUnchanged) {
    struct Case {
        QLabel* label;
        QPushButton* action;
        QLineEdit* first;
        const char* first_text;
        QLineEdit* second;
        const char* second_text;
        const char* shown;
        const char* said;
    };
    DatePanel* dates = window.panel<date>();
    CurrencyPanel* money = window.panel<currency>();
    UnitPanel* lengths = window.panel<length>();
    const Case cases[] = {
        {dates->result_label, dates->compute_button, dates->start_entry, "28/02/2024",
         dates->end_entry, "01/03/2024", "Difference : 2 jour(s)", "Différence, 2 jours"},
        {dates->result_label, dates->compute_button, dates->start_entry, "01/03/2024",
         dates->end_entry, "28/02/2024", "Difference : -2 jour(s)", "Différence, moins 2 jours"},
        {dates->result_label, dates->compute_button, dates->start_entry, "28/02/2023",
         dates->end_entry, "01/03/2023", "Difference : 1 jour(s)", "Différence, 1 jour"},
        {dates->result_label, dates->compute_button, dates->start_entry, "31/02/2024",
         dates->end_entry, "01/03/2024", "Format de date invalide (jj/mm/aaaa)",
         "Format de date invalide, jour, mois et année attendus"},
        {money->form.result, money->form.convert, money->form.amount, "10", nullptr, nullptr,
         "10.0 EUR = 10.8000 USD", "10 EUR égale 10 virgule 8 USD"},
        {money->form.result, money->form.convert, money->form.amount, "abc", nullptr, nullptr,
         "Erreur de conversion", "Erreur de conversion"},
        {lengths->form.result, lengths->form.convert, lengths->form.amount, "-2,5", nullptr,
         nullptr, "-2.5 Metre = -0.0025 Kilometre",
         "moins 2 virgule 5 Mètre égale moins 0 virgule 0 0 2 5 Kilomètre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        show(c.label == dates->result_label  ? date
             : c.label == money->form.result ? currency
                                             : length);
        heard.clear();
        retype(c.first, c.first_text);
        if (c.second != nullptr) retype(c.second, c.second_text);
        QTest::mouseClick(c.action, Qt::LeftButton);
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(accessible(c.label)->text(QAccessible::Name), QString::fromUtf8(c.said));
        EXPECT_EQ(heard, Texts{QString::fromUtf8(c.said)});
    }
}

// Typing a number would bury each echoed digit under three rows: the rows are read
// when the user reaches them.
TEST_F(Heard, NothingWhileTypingInTheProgrammerField) {
    show(programmer);
    QLineEdit* field = window.panel<programmer>()->prog_entry;
    field->setFocus();
    QTest::keyClicks(field, "255");
    EXPECT_EQ(window.panel<programmer>()->prog_rows[2].value->text(), "0xff");
    EXPECT_EQ(accessible(window.panel<programmer>()->prog_rows[2].value)->text(QAccessible::Name),
              "Hexadécimal, F F");
    EXPECT_EQ(heard, Texts{});
}

}  // namespace
