// The Graphing panel: when it plots, what it draws, and what it leaves alone.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "graph/graph_canvas.h"
#include "graph/graph_panel.h"
#include "graph/graph_test_support.h"
#include "ui/palette.h"
#include "ui/widget_test_support.h"

namespace {

using graph_test::GraphFixture;
using Item = GraphCanvas::Item;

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

TEST_F(GraphPanelTest, WidgetsCarryTheirNames) {
    ASSERT_NE(entry(), nullptr);
    EXPECT_EQ(entry()->accessibleName(), "Fonction f(x)");
    EXPECT_EQ(entry()->text(), "sin(x)");
    EXPECT_EQ(canvas()->accessibleName(), "Graphique de f(x)");
    ASSERT_NE(graph->plot_button, nullptr);
    EXPECT_EQ(graph->plot_button->text(), "Tracer");
}

TEST_F(GraphPanelTest, PlottingAgainStartsFromAClearedCanvas) {
    ASSERT_TRUE(first_plot());
    const std::vector<Item> first = items();
    plot();
    EXPECT_EQ(items(), first);
    plot();
    EXPECT_EQ(items(), first);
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
