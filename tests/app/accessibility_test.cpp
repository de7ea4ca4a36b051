// What assistive tools learn from the window, read through Qt's accessibility
// interfaces, and the keyboard focus: where Tab stops, that every stop has a
// name, that values can be copied from the keyboard, and that the focus
// rectangle shows on every face.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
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
#include "ui/palette.h"
#include "ui/style.h"

namespace {

using widget_test::accessible;
using widget_test::snapshot;
using enum PanelKey;

QString name_of(QWidget* widget) {
    QAccessibleInterface* found = accessible(widget);
    return found != nullptr ? found->text(QAccessible::Name) : QString();
}

// What names a widget in a failure message.
std::string described(QWidget* widget) {
    return (QString::fromLatin1(widget->metaObject()->className()) + ' ' + widget->objectName() +
            " \"" + name_of(widget) + '"')
        .toStdString();
}

class Accessibility : public widget_test::WindowFixture {
protected:
    // Presses Tab until `target` has the focus (at most once round the window), as
    // a keyboard user gets there: Qt then shows the focus rectangle.
    void tab_to(QWidget* target) {
        for (int i = 0; i < 200 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(
                QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window,
                Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), target) << "Tab never reaches " << described(target);
    }

    // The widgets of the window that can take the focus in any way, while `key` is shown.
    std::vector<QWidget*> focusable_on(PanelKey key) {
        show(key);
        std::vector<QWidget*> found;
        for (QWidget* widget : window.findChildren<QWidget*>())
            if (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus)
                found.push_back(widget);
        if (window.focusPolicy() != Qt::NoFocus) found.push_back(&window);
        return found;
    }
};

// Named by the program's name alone: a screen reader would spell out the brackets of the title.
TEST_F(Accessibility, TheWindowIsAWindowNamedByTheProgram) {
    QAccessibleInterface* announced = accessible(&window);
    ASSERT_NE(announced, nullptr);
    EXPECT_EQ(announced->role(), QAccessible::Window);
    EXPECT_EQ(announced->text(QAccessible::Name), "Orvanti");
    EXPECT_EQ(window.windowTitle(), "Orvanti (c) 2026 L'equipe Orvanti");
}

TEST_F(Accessibility, OnlyTheEntryOfThePanelOnShowIsChecked) {
    // Every entry in turn, then the current one again, which must stay checked.
    std::vector<PanelKey> clicks(ALL_PANELS.begin(), ALL_PANELS.end());
    clicks.insert(clicks.end(), {settings, standard, standard});
    for (PanelKey clicked : clicks) {
        SCOPED_TRACE(panel_name(clicked));
        QTest::mouseClick(window.sidebar_entry(clicked), Qt::LeftButton);
        ASSERT_EQ(window.shown_panel(), clicked);
        for (PanelKey key : ALL_PANELS) {
            SCOPED_TRACE(panel_name(key));
            QAccessibleInterface* entry = accessible(window.sidebar_entry(key));
            ASSERT_NE(entry, nullptr);
            // A group of radio buttons: a screen reader says which one is checked.
            EXPECT_EQ(entry->role(), QAccessible::RadioButton);
            EXPECT_EQ(bool(entry->state().checked), key == clicked);
            EXPECT_TRUE(entry->state().checkable);
        }
    }
}

TEST_F(Accessibility, EveryWidgetThatTakesTheFocusHasAName) {
    // The result labels are stops only once they show something: show them all,
    // and values long enough for the programmer rows to scroll.
    show(programmer);
    QLineEdit* decimal = window.panel<programmer>()->prog_entry;
    decimal->setFocus();
    QTest::keyClicks(decimal, QString(300, QLatin1Char('9')));
    QApplication::processEvents();
    QScrollArea* row = window.panel<programmer>()->prog_rows[0].area;
    ASSERT_TRUE(row->horizontalScrollBar()->isVisible());
    show(date);
    QTest::mouseClick(window.panel<date>()->compute_button, Qt::LeftButton);
    const std::pair<PanelKey, QPushButton*> converters[] = {
        {currency, window.panel<currency>()->form.convert},
        {volume, window.panel<volume>()->form.convert},
        {length, window.panel<length>()->form.convert}};
    for (const auto& [key, convert] : converters) {
        show(key);
        QTest::mouseClick(convert, Qt::LeftButton);
    }
    for (PanelKey key : ALL_PANELS) {
        SCOPED_TRACE(panel_name(key));
        const std::vector<QWidget*> widgets = focusable_on(key);
        EXPECT_GT(widgets.size(), PANEL_COUNT);  // every entry and the panel's controls
        for (QWidget* widget : widgets)
            EXPECT_FALSE(name_of(widget).trimmed().isEmpty()) << described(widget);
    }
}

TEST_F(Accessibility, TabStopsOnTheProgrammerPanelAreTheEntryAndTheThreeValues) {
    std::vector<QWidget*> stops;
    for (QWidget* widget : focusable_on(programmer))
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->window() == &window &&
            window.panel(programmer)->isAncestorOf(widget))
            stops.push_back(widget);
    const ProgrammerPanel* panel = window.panel<programmer>();
    std::vector<QWidget*> expected = {panel->prog_entry};
    for (const auto& row : panel->prog_rows) expected.push_back(row.value);
    EXPECT_EQ(stops, expected);
}

TEST_F(Accessibility, EmptyResultsAreNoStopUntilTheyShowSomething) {
    show(date);
    QLabel* result = window.panel<date>()->result_label;
    ASSERT_TRUE(result->text().isEmpty());
    EXPECT_EQ(result->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(window.panel<date>()->compute_button, Qt::LeftButton);
    EXPECT_EQ(result->text(), "Difference : 0 jour(s)");
    EXPECT_EQ(result->focusPolicy(), Qt::StrongFocus);
}

TEST_F(Accessibility, EntriesAreSaidWithTheirAccentsAndPressedThroughTheirAction) {
    for (PanelKey key : ALL_PANELS) {
        SCOPED_TRACE(panel_name(key));
        const QString expected =
            key == settings ? QStringLiteral("Paramètres") : window.sidebar_entry(key)->text();
        EXPECT_EQ(name_of(window.sidebar_entry(key)), expected);
    }
    EXPECT_EQ(window.sidebar_entry(settings)->text(), "Parametres");  // the screen keeps its text
    QAccessibleActionInterface* actions = accessible(window.sidebar_entry(date))->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.shown_panel(), date);
}

// The arrows go from entry to entry and choose as they go, round the list.
TEST_F(Accessibility, ArrowKeysMoveBetweenTheEntriesAndChoose) {
    const struct {
        Qt::Key key;
        PanelKey chosen;
    } steps[] = {{Qt::Key_Down, settings}, {Qt::Key_Down, standard},  {Qt::Key_Up, settings},
                 {Qt::Key_Up, length},     {Qt::Key_Right, settings}, {Qt::Key_Left, length}};
    window.sidebar_entry(length)->setFocus();
    for (const auto& step : steps) {
        SCOPED_TRACE(panel_name(step.chosen));
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(window.shown_panel(), step.chosen);
        EXPECT_EQ(QApplication::focusWidget(), window.sidebar_entry(step.chosen));
    }
}

// A value label reached with Tab, selected with the keyboard and copied with Ctrl+C.
struct CopyCase {
    const char* name;
    PanelKey panel;
    QLabel* (*value)(const Orvanti&);
    // What shows the value: the panel's action button, or none to type -255 in the programmer.
    QPushButton* (*action)(const Orvanti&);
    const char* expected;
};

class ValueCopy : public Accessibility, public testing::WithParamInterface<CopyCase> {};

TEST_P(ValueCopy, SelectedAndCopiedWithTheKeyboard) {
    const CopyCase& copy = GetParam();
    show(copy.panel);
    if (copy.action == nullptr) {
        QLineEdit* entry = window.panel<programmer>()->prog_entry;
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry, "-255");
    } else {
        QTest::mouseClick(copy.action(window), Qt::LeftButton);
    }
    QLabel* value = copy.value(window);
    ASSERT_EQ(value->text(), QString::fromUtf8(copy.expected));

    QApplication::clipboard()->setText(QStringLiteral("avant"));
    tab_to(value);
    QTest::keyClick(value, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(value, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(value, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(copy.expected));

    // Part of it: the first two characters.
    QTest::keyClick(value, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(value, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(value, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(value, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(copy.expected).left(2));
}

QLabel* programmer_row(const Orvanti& w, std::size_t i) {
    return w.panel<programmer>()->prog_rows[i].value;
}

INSTANTIATE_TEST_SUITE_P(
    Labels, ValueCopy,
    testing::Values(
        CopyCase{"binary", programmer, [](const Orvanti& w) { return programmer_row(w, 0); },
                 nullptr, "-0b11111111"},
        CopyCase{"octal", programmer, [](const Orvanti& w) { return programmer_row(w, 1); },
                 nullptr, "-0o377"},
        CopyCase{"hexadecimal", programmer, [](const Orvanti& w) { return programmer_row(w, 2); },
                 nullptr, "-0xff"},
        CopyCase{"date", date, [](const Orvanti& w) { return w.panel<date>()->result_label; },
                 [](const Orvanti& w) { return w.panel<date>()->compute_button; },
                 "Difference : 0 jour(s)"},
        CopyCase{"currency", currency,
                 [](const Orvanti& w) { return w.panel<currency>()->form.result; },
                 [](const Orvanti& w) { return w.panel<currency>()->form.convert; },
                 "1.0 EUR = 1.0800 USD"},
        CopyCase{"volume", volume, [](const Orvanti& w) { return w.panel<volume>()->form.result; },
                 [](const Orvanti& w) { return w.panel<volume>()->form.convert; },
                 "1.0 Litre = 1000.0000 Millilitre"},
        CopyCase{"length", length, [](const Orvanti& w) { return w.panel<length>()->form.result; },
                 [](const Orvanti& w) { return w.panel<length>()->form.convert; },
                 "1.0 Metre = 0.0010 Kilometre"}),
    [](const testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

// --- The focus rectangle ------------------------------------------------------------------

TEST(Contrast, RatiosOfKnownPairs) {
    struct Pair {
        const char* a;
        const char* b;
        double ratio;
    };
    const Pair pairs[] = {
        {"#000000", "#FFFFFF", 21.0}, {"#FFFFFF", "#000000", 21.0}, {"#FFFFFF", "#FFFFFF", 1.0},
        {"#316AC5", "#316AC5", 1.0},  {"#777777", "#FFFFFF", 4.48}, {"#808080", "#000000", 5.32},
        {"#316AC5", "#FFFFFF", 5.25}, {"#316AC5", "#000000", 4.00}, {"#C1272D", "#FFFFFF", 5.84},
        {"#FF0000", "#FFFFFF", 4.00},  // published values: #777 on white 4.48, red 4.00
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(std::string(pair.a) + " " + pair.b);
        EXPECT_NEAR(contrast_ratio(QColor(pair.a), QColor(pair.b)), pair.ratio, 0.01);
    }
}

TEST(Contrast, TheFocusColourStandsOutOnEveryFace) {
    struct Face {
        const char* name;
        QColor colour;
    };
    const Face faces[] = {
        {"BG", QColor(BG)},
        {"BG_SIDEBAR", QColor(BG_SIDEBAR)},
        {"BG_ENTRY", QColor(BG_ENTRY)},
        {"ACCENT", QColor(ACCENT)},
        {"BTN_BG", QColor(BTN_BG)},
        {"BTN_HOVER", QColor(BTN_HOVER)},
        {"DANGER", QColor(DANGER)},
        {"MEMORY_FACE", QColor(MEMORY_FACE)},
        {"OPERATOR_FACE", QColor(OPERATOR_FACE)},
        // A focused drop-down draws it on the selection colour.
        {"Highlight", window_palette().color(QPalette::Highlight)},
    };
    for (const Face& face : faces) {
        SCOPED_TRACE(face.name);
        EXPECT_GE(contrast_ratio(focus_colour(face.colour), face.colour), 3.0);
    }
    EXPECT_EQ(focus_colour(QColor(ACCENT)), QColor(WHITE));
    EXPECT_EQ(focus_colour(QColor(BTN_BG)), QColor(FG));
}

// The colours painted along the top edge of the focus rectangle of `button`.
QList<QColor> focus_edge(QPushButton* button, int top) {
    const QImage image = snapshot(button);
    QList<QColor> colours;
    for (int x = 8; x < image.width() - 8; ++x) colours << image.pixelColor(x, top);
    return colours;
}

struct FocusCase {
    const char* name;
    PanelKey panel;
    // A key or an action button on the panel; none for the panel's sidebar entry.
    QPushButton* (*button)(const Orvanti&);
    QRgb face;
};

class FocusRectangle : public Accessibility, public testing::WithParamInterface<FocusCase> {};

TEST_P(FocusRectangle, DrawnInTheColourThatContrastsWithTheFace) {
    const FocusCase& focus = GetParam();
    QPushButton* button = nullptr;
    int top = 0;
    show(focus.panel);
    if (focus.button != nullptr) {
        button = focus.button(window);
        ASSERT_NE(button, nullptr);
        QStyleOptionButton option;
        option.initFrom(button);
        top =
            button->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button).top();
    } else {
        button = window.sidebar_entry(focus.panel);
        top = 1 + 2;  // inside the entry's 1 px margin, 2 px in
    }
    const QColor face(focus.face);
    const QColor expected = focus_colour(face);
    EXPECT_FALSE(focus_edge(button, top).contains(expected)) << "before the focus";

    tab_to(button);
    const QList<QColor> edge = focus_edge(button, top);
    // Dotted: every other pixel in the focus colour, the face between.
    EXPECT_GE(edge.count(expected), edge.size() / 2 - 1);
    EXPECT_GE(edge.count(face), edge.size() / 2 - 1);
    EXPECT_GE(contrast_ratio(expected, face), 3.0);
}

QPushButton* standard_key(const Orvanti& w, const char* label) {
    return w.panel<standard>()->key(QString::fromUtf8(label));
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FocusRectangle,
    testing::Values(
        FocusCase{"equals", standard, [](const Orvanti& w) { return standard_key(w, "="); },
                  ACCENT},
        FocusCase{"digit", standard, [](const Orvanti& w) { return standard_key(w, "7"); }, BTN_BG},
        FocusCase{"clear", standard, [](const Orvanti& w) { return standard_key(w, "C"); }, DANGER},
        FocusCase{"memory", standard, [](const Orvanti& w) { return standard_key(w, "MR"); },
                  MEMORY_FACE},
        FocusCase{"scientific_plus", scientific,
                  [](const Orvanti& w) { return w.panel<scientific>()->key("+"); }, OPERATOR_FACE},
        FocusCase{"plot", graphing,
                  [](const Orvanti& w) { return w.panel<graphing>()->plot_button; }, ACCENT},
        FocusCase{"date", date, [](const Orvanti& w) { return w.panel<date>()->compute_button; },
                  ACCENT},
        FocusCase{"convert", length,
                  [](const Orvanti& w) { return w.panel<length>()->form.convert; }, ACCENT},
        FocusCase{"sidebar_entry", volume, nullptr, ACCENT}),
    [](const testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

}  // namespace
