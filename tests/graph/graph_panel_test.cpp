// The Graphing panel on the real window: when it plots, what it draws, and
// what it leaves alone.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/orvanti.h"
#include "ui/palette.h"
#include "graph/graph_canvas.h"
#include "widget_test_support.h"

namespace {

using Item = GraphCanvas::Item;
using widget_test::find_button;

class GraphPanelTest : public widget_test::WindowFixture {
protected:
    QWidget* panel() { return window.frame("graphing"); }
    QLineEdit* entry() { return panel()->findChild<QLineEdit*>(); }
    QPushButton* plot_button() { return find_button(panel(), "Tracer"); }
    const std::vector<Item>& items() { return window.graph_canvas->items(); }

    void open_panel() { QTest::mouseClick(window.sidebar_button("graphing"), Qt::LeftButton); }
    void plot() { QTest::mouseClick(plot_button(), Qt::LeftButton); }
    // Replaces the entry's text by typing, as a user would.
    void type(const QString& text) {
        entry()->setFocus();
        entry()->selectAll();
        QTest::keyClick(entry(), Qt::Key_Delete);
        QTest::keyClicks(entry(), text);
    }

    // The two axes crossing at the centre of a w x h canvas.
    static void expect_axes(const std::vector<Item>& drawn, double w, double h) {
        ASSERT_GE(drawn.size(), 2u);
        const QColor axis("#D4D0C8");
        EXPECT_EQ(drawn[0], (Item{Item::Kind::line, {{0, h / 2}, {w, h / 2}}, axis, 1, {}}));
        EXPECT_EQ(drawn[1], (Item{Item::Kind::line, {{w / 2, 0}, {w / 2, h}}, axis, 1, {}}));
    }
};

TEST_F(GraphPanelTest, WidgetsCarryTheirNames) {
    ASSERT_NE(entry(), nullptr);
    EXPECT_EQ(entry()->accessibleName(), "Fonction f(x)");
    EXPECT_EQ(entry()->text(), "sin(x)");
    EXPECT_EQ(window.graph_canvas->accessibleName(), "Graphique de f(x)");
    EXPECT_NE(plot_button(), nullptr);
}

// Nothing is drawn before the panel is first shown; 50 ms after, sin(x) is.
TEST_F(GraphPanelTest, FirstPlotFollowsShowingThePanel) {
    EXPECT_TRUE(items().empty());
    open_panel();
    EXPECT_TRUE(items().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !items().empty(); }, 2000));

    const double w = window.graph_canvas->width();
    const double h = window.graph_canvas->height();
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
TEST_F(GraphPanelTest, PlotLandsOnTheHiddenCanvasAfterLeaving) {
    open_panel();
    QTest::mouseClick(window.sidebar_button("standard"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !items().empty(); }, 2000));
    EXPECT_FALSE(window.graph_canvas->isVisible());
    EXPECT_EQ(items().size(), 3u);
}

TEST_F(GraphPanelTest, PlottingAgainStartsFromAClearedCanvas) {
    open_panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !items().empty(); }, 2000));
    const std::vector<Item> first = items();
    plot();
    EXPECT_EQ(items(), first);
    plot();
    EXPECT_EQ(items(), first);
}

// Typing and Return do not plot (nor reach the calculator); "Tracer" shows the message for a text
// that is no function, leaving the text as typed.
TEST_F(GraphPanelTest, InvalidTextShowsTheMessage) {
    open_panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !items().empty(); }, 2000));
    const std::vector<Item> sine = items();

    type("sin(x");
    QTest::keyClick(entry(), Qt::Key_Return);
    EXPECT_EQ(window.graph_expr.get(), "sin(x");
    EXPECT_EQ(items(), sine);
    EXPECT_EQ(window.display_var.get(), "0");  // the keys were not the calculator's

    plot();
    const double w = window.graph_canvas->width();
    const double h = window.graph_canvas->height();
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

// Below ten pixels nothing is drawn, not even the axes, and the earlier plot is gone.
TEST_F(GraphPanelTest, NarrowCanvasStaysEmpty) {
    open_panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !items().empty(); }, 2000));
    window.graph_canvas->setMaximumWidth(9);
    plot();
    EXPECT_EQ(window.graph_canvas->width(), 9);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(window.graph_canvas->accessibleDescription(), "");
}

// Assistive tools read what the last plot drew in the canvas's description.
// (Qt hands the change events only to an active accessibility bridge, which the
// offscreen platform has not: the texts are what can be checked here.)
TEST_F(GraphPanelTest, EachPlotDescribesWhatItDrew) {
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(window.graph_canvas);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->text(QAccessible::Description), "");  // nothing drawn yet

    open_panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !items().empty(); }, 2000));
    EXPECT_EQ(canvas->text(QAccessible::Description), "Courbe de f(x) = sin(x)");

    const struct {
        const char* text;
        const char* description;
    } plots[] = {
        {"x+", "Expression invalide"},
        {"x**2 / 3", "Courbe de f(x) = x**2 / 3"},
        {"x**2 / 3", "Courbe de f(x) = x**2 / 3"},
        {"100", "Expression invalide"},
        {"cos(x)", "Courbe de f(x) = cos(x)"},
        {"", "Expression invalide"},
    };
    for (const auto& [text, description] : plots) {
        SCOPED_TRACE(text);
        type(QString::fromLatin1(text));
        plot();
        EXPECT_EQ(canvas->text(QAccessible::Description), description);
        EXPECT_EQ(canvas->text(QAccessible::Name), "Graphique de f(x)");
    }
}

// A resize keeps the drawing as it was until the next plot.
TEST_F(GraphPanelTest, ResizeDoesNotPlot) {
    open_panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !items().empty(); }, 2000));
    const std::vector<Item> before = items();
    const int width = window.graph_canvas->width();
    window.resize(window.width() + 100, window.height() + 60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.graph_canvas->width() != width; }, 2000));
    QTest::qWait(100);
    EXPECT_EQ(items(), before);
    plot();
    EXPECT_EQ(items()[0].points[1].x(), window.graph_canvas->width());
}

}  // namespace
