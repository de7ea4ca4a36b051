// The Graphing panel: when it plots, what it draws, and what it leaves alone.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "app/orvanti.h"
#include "app/sidebar.h"
#include "ui/palette.h"
#include "graph/graph_canvas.h"
#include "graph/graph_panel.h"
#include "widget_test_support.h"

namespace {

using Item = GraphCanvas::Item;

// Drives a graphing panel as a user does; each fixture below says which panel.
class GraphFixture : public testing::Test {
protected:
    QLineEdit* entry() { return graph->graph_entry; }
    GraphCanvas* canvas() { return graph->graph_canvas; }
    const std::vector<Item>& items() { return canvas()->items(); }

    // Whether a plot lands on the canvas within 2 s: the first one waits for a timer.
    bool plotted() {
        return QTest::qWaitFor([&] { return !items().empty(); }, 2000);
    }
    void plot() { QTest::mouseClick(graph->plot_button, Qt::LeftButton); }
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

    // Set by SetUp.
    GraphPanel* graph = nullptr;
};

// The panel built alone, shown as a window; its first plot starts as the window
// starts it, through shown().
class GraphPanelTest : public GraphFixture {
protected:
    void SetUp() override {
        graph = &panel;
        widget_test::show_alone(panel);
    }
    bool first_plot() {
        panel.shown();
        return plotted();
    }

    GraphPanel panel;
};

// The panel in the window: shown through the sidebar, among the other panels.
class GraphPanelInTheWindow : public GraphFixture {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        graph = window.panel<PanelKey::graphing>();
    }
    void open_panel() {
        QTest::mouseClick(window.sidebar_button(PanelKey::graphing), Qt::LeftButton);
    }

    Orvanti window;
};

TEST_F(GraphPanelTest, WidgetsCarryTheirNames) {
    ASSERT_NE(entry(), nullptr);
    EXPECT_EQ(entry()->accessibleName(), "Fonction f(x)");
    EXPECT_EQ(entry()->text(), "sin(x)");
    EXPECT_EQ(canvas()->accessibleName(), "Graphique de f(x)");
    ASSERT_NE(graph->plot_button, nullptr);
    EXPECT_EQ(graph->plot_button->text(), "Tracer");
}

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
    QTest::mouseClick(window.sidebar_button(PanelKey::standard), Qt::LeftButton);
    ASSERT_TRUE(plotted());
    EXPECT_FALSE(canvas()->isVisible());
    EXPECT_EQ(items().size(), 3u);
}

TEST_F(GraphPanelTest, PlottingAgainStartsFromAClearedCanvas) {
    ASSERT_TRUE(first_plot());
    const std::vector<Item> first = items();
    plot();
    EXPECT_EQ(items(), first);
    plot();
    EXPECT_EQ(items(), first);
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

// Below ten pixels nothing is drawn, not even the axes, and the earlier plot is gone.
TEST_F(GraphPanelTest, NarrowCanvasStaysEmpty) {
    ASSERT_TRUE(first_plot());
    canvas()->setMaximumWidth(9);
    plot();
    EXPECT_EQ(canvas()->width(), 9);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(canvas()->accessibleDescription(), "");
}

// Assistive tools read what the last plot drew in the canvas's description.
// (Qt hands the change events only to an active accessibility bridge, which the
// offscreen platform has not: the texts are what can be checked here.)
TEST_F(GraphPanelTest, EachPlotDescribesWhatItDrew) {
    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(canvas());
    ASSERT_NE(announced, nullptr);
    EXPECT_EQ(announced->text(QAccessible::Description), "");  // nothing drawn yet

    ASSERT_TRUE(first_plot());
    EXPECT_EQ(announced->text(QAccessible::Description), "Courbe de f(x) = sin(x)");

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
        EXPECT_EQ(announced->text(QAccessible::Description), description);
        EXPECT_EQ(announced->text(QAccessible::Name), "Graphique de f(x)");
    }
}

// A resize keeps the drawing as it was until the next plot.
TEST_F(GraphPanelTest, ResizeDoesNotPlot) {
    ASSERT_TRUE(first_plot());
    const std::vector<Item> before = items();
    const int width = canvas()->width();
    panel.resize(panel.width() + 100, panel.height() + 60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas()->width() != width; }, 2000));
    QTest::qWait(100);
    EXPECT_EQ(items(), before);
    plot();
    EXPECT_EQ(items()[0].points[1].x(), canvas()->width());
}

}  // namespace
