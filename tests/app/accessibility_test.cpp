// What assistive tools learn from the window, read through Qt's accessibility
// interfaces, and the keyboard focus: where Tab stops, that every stop has a
// name, that values can be copied from the keyboard, and that the focus
// rectangle shows on every face.
#include <gtest/gtest.h>

#include <QAccessible>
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

#include "ui/palette.h"
#include "ui/style.h"
#include "widget_test_support.h"

namespace {

using widget_test::find_button;
using widget_test::snapshot;

const QStringList PANEL_KEYS = {"standard", "scientific", "graphing", "programmer", "date",
                                "currency", "volume",     "length",   "settings"};

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(found, nullptr);
    return found;
}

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
    std::vector<QWidget*> focusable_on(const char* key) {
        show(key);
        std::vector<QWidget*> found;
        for (QWidget* widget : window.findChildren<QWidget*>())
            if (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus)
                found.push_back(widget);
        if (window.focusPolicy() != Qt::NoFocus) found.push_back(&window);
        return found;
    }
};

TEST_F(Accessibility, TheWindowIsAWindowNamedByItsTitle) {
    QAccessibleInterface* announced = accessible(&window);
    ASSERT_NE(announced, nullptr);
    EXPECT_EQ(announced->role(), QAccessible::Window);
    EXPECT_EQ(announced->text(QAccessible::Name), window.windowTitle());
    EXPECT_FALSE(window.windowTitle().isEmpty());
}

TEST_F(Accessibility, OnlyTheEntryOfThePanelOnShowIsChecked) {
    // Every entry in turn, then the current one again, which must stay checked.
    QStringList clicks = PANEL_KEYS;
    clicks.append({"settings", "standard", "standard"});
    for (const QString& clicked : clicks) {
        SCOPED_TRACE(clicked.toStdString());
        QTest::mouseClick(window.sidebar_button(clicked), Qt::LeftButton);
        ASSERT_EQ(window.shown_panel(), clicked);
        for (const QString& key : PANEL_KEYS) {
            SCOPED_TRACE(key.toStdString());
            QAccessibleInterface* entry = accessible(window.sidebar_button(key));
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(bool(entry->state().checked), key == clicked);
            EXPECT_TRUE(entry->state().checkable);
        }
    }
}

TEST_F(Accessibility, EveryWidgetThatTakesTheFocusHasAName) {
    // The result labels are stops only once they show something: show them all,
    // and values long enough for the programmer rows to scroll.
    QLineEdit* decimal = show("programmer")->findChild<QLineEdit*>();
    decimal->setFocus();
    QTest::keyClicks(decimal, QString(300, QLatin1Char('9')));
    QApplication::processEvents();
    QScrollArea* row = window.prog_rows[0].area;
    ASSERT_TRUE(row->horizontalScrollBar()->isVisible());
    show("date");
    QTest::mouseClick(find_button(window.frame("date"), "Calculer la difference"), Qt::LeftButton);
    for (const char* key : {"currency", "volume", "length"}) {
        show(key);
        QTest::mouseClick(find_button(window.frame(key), "Convertir"), Qt::LeftButton);
    }
    for (const QString& key : PANEL_KEYS) {
        SCOPED_TRACE(key.toStdString());
        const std::vector<QWidget*> widgets = focusable_on(qPrintable(key));
        EXPECT_GE(widgets.size(), 10u);  // the window and the nine entries at least
        for (QWidget* widget : widgets)
            EXPECT_FALSE(name_of(widget).trimmed().isEmpty()) << described(widget);
    }
}

TEST_F(Accessibility, TabStopsOnTheProgrammerPanelAreTheEntryAndTheThreeValues) {
    show("programmer");
    std::vector<QWidget*> stops;
    for (QWidget* widget : focusable_on("programmer"))
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->window() == &window &&
            window.frame("programmer")->isAncestorOf(widget))
            stops.push_back(widget);
    std::vector<QWidget*> expected = {window.frame("programmer")->findChild<QLineEdit*>()};
    for (const auto& row : window.prog_rows) expected.push_back(row.value);
    EXPECT_EQ(stops, expected);
}

TEST_F(Accessibility, EmptyResultsAreNoStopUntilTheyShowSomething) {
    show("date");
    auto* result = window.frame("date")->findChild<QLabel*>("date_result");
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->text().isEmpty());
    EXPECT_EQ(result->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(find_button(window.frame("date"), "Calculer la difference"), Qt::LeftButton);
    EXPECT_EQ(result->text(), "Difference : 0 jour(s)");
    EXPECT_EQ(result->focusPolicy(), Qt::StrongFocus);
}

// A value label reached with Tab, selected with the keyboard and copied with Ctrl+C.
struct CopyCase {
    const char* panel;
    const char* object;  // the label's object name
    int index;           // which of the labels of that name on the panel
    const char* expected;
};

class ValueCopy : public Accessibility, public testing::WithParamInterface<CopyCase> {};

TEST_P(ValueCopy, SelectedAndCopiedWithTheKeyboard) {
    const CopyCase& copy = GetParam();
    QFrame* panel = show(copy.panel);
    if (QLatin1String(copy.panel) == QLatin1String("programmer")) {
        QLineEdit* entry = panel->findChild<QLineEdit*>();
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry, "-255");
    } else {
        QPushButton* action = find_button(panel, "Convertir");
        if (action == nullptr) action = find_button(panel, "Calculer la difference");
        ASSERT_NE(action, nullptr);
        QTest::mouseClick(action, Qt::LeftButton);
    }
    const QList<QLabel*> labels = panel->findChildren<QLabel*>(QLatin1String(copy.object));
    ASSERT_GT(labels.size(), copy.index);
    QLabel* value = labels[copy.index];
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

INSTANTIATE_TEST_SUITE_P(
    Labels, ValueCopy,
    testing::Values(CopyCase{"programmer", "prog_value", 0, "-0b11111111"},
                    CopyCase{"programmer", "prog_value", 1, "-0o377"},
                    CopyCase{"programmer", "prog_value", 2, "-0xff"},
                    CopyCase{"date", "date_result", 0, "Difference : 0 jour(s)"},
                    CopyCase{"currency", "convert_result", 0, "1.0 EUR = 1.0800 USD"},
                    CopyCase{"volume", "convert_result", 0, "1.0 Litre = 1000.0000 Millilitre"},
                    CopyCase{"length", "convert_result", 0, "1.0 Metre = 0.0010 Kilometre"}));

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
    const char* panel;
    const char* label;  // a key or action button, or a sidebar entry when panel is null
    QRgb face;
};

class FocusRectangle : public Accessibility, public testing::WithParamInterface<FocusCase> {};

TEST_P(FocusRectangle, DrawnInTheColourThatContrastsWithTheFace) {
    const FocusCase& focus = GetParam();
    QPushButton* button = nullptr;
    int top = 0;
    if (focus.panel != nullptr) {
        button = find_button(show(focus.panel), QString::fromUtf8(focus.label));
        ASSERT_NE(button, nullptr);
        QStyleOptionButton option;
        option.initFrom(button);
        top =
            button->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button).top();
    } else {
        show(focus.label);
        button = window.sidebar_button(QString::fromLatin1(focus.label));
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

INSTANTIATE_TEST_SUITE_P(Faces, FocusRectangle,
                         testing::Values(FocusCase{"standard", "=", ACCENT},
                                         FocusCase{"standard", "7", BTN_BG},
                                         FocusCase{"standard", "C", DANGER},
                                         FocusCase{"standard", "MR", MEMORY_FACE},
                                         FocusCase{"scientific", "+", OPERATOR_FACE},
                                         FocusCase{"graphing", "Tracer", ACCENT},
                                         FocusCase{"date", "Calculer la difference", ACCENT},
                                         FocusCase{"length", "Convertir", ACCENT},
                                         FocusCase{nullptr, "volume", ACCENT}));

}  // namespace
