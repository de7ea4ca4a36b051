// Driving a graphing panel as a user does, for the panel's tests and the window's.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <vector>

#include "graph/graph_canvas.h"
#include "graph/graph_panel.h"

namespace graph_test {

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

}  // namespace graph_test
