// A whole plot on the real Graphing panel, shown alone at its size in the window
// (offscreen platform): draw_graph from clearing the canvas to its items, without
// the repaint; the sampling alone; and texts that would freeze the window if a
// plot were not bounded.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "graph/graph_canvas.h"
#include "graph/graph_panel.h"
#include "graph/plot.h"
#include "ui/entry_bounds.h"
#include "widget_bench.h"

namespace {

// `unit` repeated until the text holds at least `bytes`, then `tail`.
std::string repeated(const std::string& unit, std::size_t bytes, const std::string& tail) {
    std::string text;
    while (text.size() < bytes) text += unit;
    return text + tail;
}

// draw_graph for `text` on the shown Graphing panel. Each iteration clears the
// canvas, reads its size, samples, and leaves two axes and a curve or message.
void BM_DrawGraph(benchmark::State& state, const std::string& text) {
    GraphPanel panel;
    if (!widget_bench::show_alone(panel)) state.SkipWithError("panel not exposed");
    panel.graph_expr.set(QString::fromStdString(text));
    for (auto _ : state) {
        panel.draw_graph();
        benchmark::DoNotOptimize(panel.graph_canvas->items().data());
    }
    state.counters["items"] = static_cast<double>(panel.graph_canvas->items().size());
    // The size sampled over: the same as in a window at its usual size.
    state.counters["canvas_width"] = panel.graph_canvas->width();
    state.counters["canvas_height"] = panel.graph_canvas->height();
}

// The 401 evaluations and the mapping to canvas points, without widgets.
void BM_PlotPoints(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(graph::plot_points(text, graph::Size{480, 360}).data());
    }
}

const std::string SIN_X_SQUARED = "sin(x)*x^2";
// Powers no double can hold, and an integer too large to compute.
const std::string HUGE_FACTOR = "x*10**4000";
const std::string TOWER = "9**9**9+x";
// Expensive integer work that does not depend on x: 4 KB and 100 KB of it.
const std::string INTEGER_WORK_4K = repeated("3**80000%3**26400+", 4000, "x");
const std::string INTEGER_WORK_100K = repeated("3**80000%3**26400+", 100'000, "x");
// 100 KB of cheap double work that does depend on x.
const std::string SUM_100K = repeated("sin(x)*x^2+", 100'000, "x");

// The same double work in the longest text the f(x) entry takes.
const std::string SUM_LONGEST = repeated("sin(x)*x^2+", FUNCTION_MAX_LENGTH - 20, "x");

// A key typed at the end of the longest text of the f(x) entry, then Backspace,
// each followed by its repaint: the entry stays usable with such a text.
void BM_TypeIntoLongText(benchmark::State& state) {
    GraphPanel panel;
    if (!widget_bench::show_alone(panel)) state.SkipWithError("panel not exposed");
    QLineEdit* entry = panel.graph_entry;
    panel.graph_expr.set(QString::fromStdString(SUM_LONGEST));
    entry->setFocus();
    entry->end(false);
    QApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(entry, Qt::Key_Plus);
        QApplication::processEvents();
        QTest::keyClick(entry, Qt::Key_Backspace);
        QApplication::processEvents();
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_DrawGraph, sin_x_times_x_squared, SIN_X_SQUARED)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlotPoints, sin_x_times_x_squared, SIN_X_SQUARED)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawGraph, huge_factor, HUGE_FACTOR)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawGraph, tower, TOWER)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawGraph, integer_work_4k, INTEGER_WORK_4K)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.01);
BENCHMARK_CAPTURE(BM_DrawGraph, integer_work_100k, INTEGER_WORK_100K)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.01);
BENCHMARK_CAPTURE(BM_DrawGraph, sum_100k, SUM_100K)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeIntoLongText)->Unit(benchmark::kMillisecond);
