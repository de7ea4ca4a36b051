// The panels as the window shows them: keys typed into the window reach the
// keypads and nothing else, the graph plots when its panel is shown, and each
// panel's texts survive switching.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "app/orvanti.h"
#include "app/sidebar.h"
#include "app/window_test_support.h"
#include "convert/convert_test_support.h"
#include "convert/currency_panel.h"
#include "convert/unit_panel.h"
#include "graph/graph_canvas.h"
#include "graph/graph_panel.h"
#include "graph/graph_test_support.h"
#include "keypad/keypad_panel.h"
#include "keypad/keypad_test_support.h"
#include "tools/date_panel.h"
#include "tools/programmer_panel.h"
#include "tools/tools_test_support.h"
#include "ui/palette.h"
#include "ui/widget_test_support.h"

namespace {

using convert_test::convert;
using convert_test::pick;
using convert_test::type_amount;
using graph_test::GraphFixture;
using Item = GraphCanvas::Item;
using tools_test::rows;
using widget_test::click_keys;
using widget_test::pixel;
using widget_test::retype;

// --- The keypads ---------------------------------------------------------------------------

// Typed keys reach the engine through the window's key routing: these tests type
// into the window with its Standard panel shown.
class StandardPanelKeyboard : public widget_test::WindowFixture {
protected:
    KeypadPanel& panel() { return *window.panel<PanelKey::standard>(); }
    QLineEdit* display() { return panel().display; }
    void click(std::initializer_list<const char*> keys) { click_keys(panel(), keys); }
};

TEST_F(StandardPanelKeyboard, KeyboardRules) {
    QTest::keyClicks(&window, "7*6");
    EXPECT_EQ(display()->text(), "7*6");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(display()->text(), "42");
    QTest::keyClick(&window, '=');
    QTest::keyClick(&window, '%');
    QTest::keyClick(&window, '^');
    QTest::keyClick(&window, ',');
    QTest::keyClick(&window, ' ');
    QTest::keyClick(&window, 'e');
    QTest::keyClick(&window, Qt::Key_Delete);
    QTest::keyClick(&window, Qt::Key_Enter);  // the keypad's Enter is not Return
    EXPECT_EQ(window.engine().expression(), "42");
    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_EQ(display()->text(), "4");
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(display()->text(), "0");
    EXPECT_EQ(window.engine().expression(), "");

    // The character decides, whatever the key: the numeric keypad types the same.
    QTest::keyClick(&window, Qt::Key_8, Qt::KeypadModifier);
    QTest::keyClick(&window, '(');
    QTest::keyClick(&window, ')');
    QTest::keyClick(&window, '.');
    QTest::keyClick(&window, '/');
    QTest::keyClick(&window, '+');
    QTest::keyClick(&window, '-');
    EXPECT_EQ(window.engine().expression(), "8()./+-");
}

TEST_F(StandardPanelKeyboard, ReturnOnEmptyExpressionKeepsTheDisplay) {
    click({"1", "/", "0", "="});
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(display()->text(), "Erreur");
}

TEST_F(StandardPanelKeyboard, KeysTypingNoCharacterLeaveErreurOnShow) {
    click({"(", "="});
    for (const Qt::Key key :
         {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Left, Qt::Key_Up, Qt::Key_F1, Qt::Key_F5}) {
        QTest::keyClick(&window, key);
        EXPECT_EQ(display()->text(), "Erreur") << key;
    }
}

TEST_F(StandardPanelKeyboard, LetterTypedIntoTheFieldStaysThereAndNeverReachesTheExpression) {
    click({"1", "2"});
    display()->setFocus();
    QTest::keyClick(display(), 'a');
    EXPECT_EQ(display()->text(), "12a");
    click({"="});
    EXPECT_EQ(display()->text(), "12");
}

// The pointer leaves while the panel is hidden: shown again, the key is at rest.
// The window hides the panel when another is chosen in its sidebar.
TEST_F(StandardPanelKeyboard, AKeyHiddenUnderThePointerComesBackAtRest) {
    QPushButton* clear = panel().key("C");
    QTest::mouseMove(clear);
    ASSERT_EQ(pixel(clear, 4, 4), QColor(BTN_HOVER));
    window.show_frame(PanelKey::scientific);
    QTest::mouseMove(window.sidebar_entry(PanelKey::scientific));
    window.show_frame(PanelKey::standard);
    EXPECT_EQ(pixel(clear, 4, 4), QColor(DANGER));
}

// Keys typed into the window reach the engine while the Scientific panel is shown.
TEST(ScientificPanelInTheWindow, BackSpaceRemovesOneCharacterOfAConstant) {
    Orvanti window;
    window.show();
    window.show_frame(PanelKey::scientific);
    KeypadPanel& scientific = *window.panel<PanelKey::scientific>();
    click_keys(scientific, {"pi"});
    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_EQ(scientific.display->text(), "p");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(scientific.display->text(), "Erreur");
}

// The window builds both keypads over its one engine.
TEST(ScientificPanelInTheWindow, SharesTheEngineWithTheStandardPanel) {
    Orvanti window;
    window.show();
    KeypadPanel& standard = *window.panel<PanelKey::standard>();
    KeypadPanel& scientific = *window.panel<PanelKey::scientific>();
    window.show_frame(PanelKey::scientific);
    click_keys(scientific, {"7"});
    EXPECT_EQ(standard.display->text(), "7");
    window.show_frame(PanelKey::standard);
    click_keys(standard, {"*", "6", "=", "M+"});
    EXPECT_EQ(standard.display->text(), "42");
    EXPECT_EQ(scientific.display->text(), "42");
    window.show_frame(PanelKey::scientific);
    click_keys(scientific, {"sqrt"});
    EXPECT_EQ(standard.display->text(), "6.4807406984");
    window.show_frame(PanelKey::standard);
    click_keys(standard, {"MR"});
    EXPECT_EQ(scientific.display->text(), "42.0");
    // The keyboard works the same here.
    window.show_frame(PanelKey::scientific);
    QTest::keyClicks(&window, "+8");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(scientific.display->text(), "50.0");
}

// --- The graph ----------------------------------------------------------------------------

// The panel in the window: shown through the sidebar, among the other panels.
class GraphPanelInTheWindow : public GraphFixture {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        graph = window.panel<PanelKey::graphing>();
    }
    void open_panel() {
        QTest::mouseClick(window.sidebar_entry(PanelKey::graphing), Qt::LeftButton);
    }

    Orvanti window;
};

// Nothing is drawn before the panel is first shown; 50 ms after, sin(x) is.
TEST_F(GraphPanelInTheWindow, FirstPlotFollowsShowingThePanel) {
    EXPECT_TRUE(items().empty());
    open_panel();
    EXPECT_TRUE(items().empty());
    ASSERT_TRUE(plotted());

    const double w = canvas()->width();
    const double h = canvas()->height();
    EXPECT_GT(w, 100);
    EXPECT_GT(h, 100);
    expect_axes(items(), w, h);
    ASSERT_EQ(items().size(), 3u);
    const Item& curve = items()[2];
    EXPECT_EQ(curve.kind, Item::Kind::polyline);
    EXPECT_EQ(curve.colour, QColor("#0A6E0A"));
    EXPECT_EQ(curve.width, 2);
    ASSERT_EQ(curve.points.size(), 401);
    EXPECT_EQ(curve.points.front().x(), 0);
    EXPECT_EQ(curve.points.back().x(), w);
}

// The timer is never cancelled: leaving the panel at once still plots, on the hidden canvas.
TEST_F(GraphPanelInTheWindow, PlotLandsOnTheHiddenCanvasAfterLeaving) {
    open_panel();
    QTest::mouseClick(window.sidebar_entry(PanelKey::standard), Qt::LeftButton);
    ASSERT_TRUE(plotted());
    EXPECT_FALSE(canvas()->isVisible());
    EXPECT_EQ(items().size(), 3u);
}

// Typing and Return do not plot (nor reach the calculator); "Tracer" shows the message for a text
// that is no function, leaving the text as typed. In the window, whose keys the engine hears.
TEST_F(GraphPanelInTheWindow, InvalidTextShowsTheMessage) {
    open_panel();
    ASSERT_TRUE(plotted());
    const std::vector<Item> sine = items();

    type("sin(x");
    QTest::keyClick(entry(), Qt::Key_Return);
    EXPECT_EQ(graph->graph_expr.get(), "sin(x");
    EXPECT_EQ(items(), sine);
    EXPECT_EQ(window.engine().display_var(), "0");  // the keys were not the calculator's

    plot();
    const double w = canvas()->width();
    const double h = canvas()->height();
    expect_axes(items(), w, h);
    ASSERT_EQ(items().size(), 3u);
    EXPECT_EQ(items()[2],
              (Item{Item::Kind::text, {{w / 2, h / 2}}, QColor(DANGER), 1, "Expression invalide"}));
    EXPECT_EQ(entry()->text(), "sin(x");

    // A valid text again replaces the message by the curve.
    type("x");
    plot();
    ASSERT_EQ(items().size(), 3u);
    EXPECT_EQ(items()[2].kind, Item::Kind::polyline);
    EXPECT_EQ(items()[2].points.size(), 281);
}

// --- The tools ----------------------------------------------------------------------------

class ToolPanelsInTheWindow : public widget_test::WindowFixture {};

TEST_F(ToolPanelsInTheWindow, TextsSurviveASwitchAndKeysNeverReachTheCalculator) {
    ProgrammerPanel& programmer = *window.panel<PanelKey::programmer>();
    DatePanel& dates = *window.panel<PanelKey::date>();
    show(PanelKey::programmer);
    retype(programmer.prog_entry, "-5");
    QTest::keyClick(programmer.prog_entry, '.');
    QTest::keyClick(programmer.prog_entry, Qt::Key_Backspace);
    show(PanelKey::date);
    retype(dates.start_entry, "01/01/2024");
    retype(dates.end_entry, "01/01/2025");
    QTest::mouseClick(dates.compute_button, Qt::LeftButton);

    // The keys went to the entries only, never to the calculator.
    EXPECT_EQ(window.engine().display_var(), "0");
    EXPECT_TRUE(window.engine().expression().empty());

    show(PanelKey::standard);
    show(PanelKey::programmer);
    EXPECT_EQ(programmer.prog_entry->text(), "-5");
    EXPECT_EQ(rows(programmer), QStringList({"-0b101", "-0o5", "-0x5"}));
    show(PanelKey::date);
    EXPECT_EQ(dates.start_entry->text(), "01/01/2024");
    EXPECT_EQ(dates.end_entry->text(), "01/01/2025");
    EXPECT_EQ(dates.date_result.get(), "Difference : 366 jour(s)");
}

// --- The converters -----------------------------------------------------------------------

class ConverterPanelsInTheWindow : public widget_test::WindowFixture {};

// Each panel keeps its own texts across switches, and keys typed into an amount
// never reach the calculator.
TEST_F(ConverterPanelsInTheWindow, AnErrorInOnePanelLeavesTheOthersAlone) {
    const ConverterForm& currency = window.panel<PanelKey::currency>()->form;
    const ConverterForm& volume = window.panel<PanelKey::volume>()->form;
    const ConverterForm& length = window.panel<PanelKey::length>()->form;
    show(PanelKey::currency);
    convert(currency);
    show(PanelKey::length);
    pick(length.from, QStringLiteral("Mile"));
    type_amount(length, QStringLiteral("17,5"));
    convert(length);
    const QString length_line = QStringLiteral("17.5 Mile = 28.1634 Kilometre");
    ASSERT_EQ(length.result->text(), length_line);

    show(PanelKey::volume);
    type_amount(volume, QStringLiteral("abc"));
    convert(volume);
    EXPECT_EQ(volume.result->text(), "Erreur de conversion");
    EXPECT_EQ(length.result->text(), length_line);
    EXPECT_EQ(length.amount->text(), "17,5");
    EXPECT_EQ(length.from->currentText(), "Mile");
    EXPECT_EQ(currency.result->text(), "1.0 EUR = 1.0800 USD");

    // And the other way round.
    type_amount(volume, QStringLiteral("2,5"));
    pick(volume.from, QStringLiteral("Millilitre"));
    pick(volume.to, QStringLiteral("Litre"));
    convert(volume);
    show(PanelKey::length);
    type_amount(length, QString());
    convert(length);
    EXPECT_EQ(length.result->text(), "Erreur de conversion");
    EXPECT_EQ(volume.result->text(), "2.5 Millilitre = 0.0025 Litre");
    EXPECT_EQ(volume.amount->text(), "2,5");

    EXPECT_EQ(window.engine().expression(), "");
    EXPECT_EQ(window.engine().display_var(), "0");
}

}  // namespace
