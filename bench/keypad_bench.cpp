// Time from a key press or a click to the updated display, and the factorial key
// on 1558 with its 4300 digits. On the real window (offscreen platform): typed
// keys reach the engine through its key routing, and both keypads show its text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/orvanti.h"
#include "calc/number.h"
#include "engine/engine.h"
#include "engine/engine_math.h"
#include "keypad/keypad_panel.h"

namespace {

// Typing a digit, then Escape: two key presses per iteration, each ending with the
// display fields showing the engine's text; when `painted`, each key press is followed
// by the repaint it causes (one event-loop pass).
void BM_KeyPress(benchmark::State& state, bool painted) {
    Orvanti window;
    window.show();
    QApplication::processEvents();
    QLineEdit* display = window.panel<PanelKey::standard>()->display;
    for (auto _ : state) {
        QTest::keyClick(&window, '7');
        if (painted) QApplication::processEvents();
        QTest::keyClick(&window, Qt::Key_Escape);
        if (painted)
            QApplication::processEvents();
        else
            benchmark::DoNotOptimize(display->text());
    }
    state.counters["per_key_press"] = benchmark::Counter(
        2.0 * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_KeyPress, ToDisplay, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeyPress, ToPaintedDisplay, true)->Unit(benchmark::kMicrosecond);

// Clicking "=" on 7*6 (press and release), then "C".
void BM_ClickEqualsToDisplay(benchmark::State& state) {
    Orvanti window;
    window.show();
    QApplication::processEvents();
    const KeypadPanel* keypad = window.panel<PanelKey::standard>();
    QPushButton* equals = keypad->key(QStringLiteral("="));
    QPushButton* clear = keypad->key(QStringLiteral("C"));
    for (auto _ : state) {
        window.engine().add_text("7*6");
        QTest::mouseClick(equals, Qt::LeftButton);
        QTest::mouseClick(clear, Qt::LeftButton);
    }
}
BENCHMARK(BM_ClickEqualsToDisplay)->Unit(benchmark::kMicrosecond);

// The pointer entering and leaving a key: two face changes and their repaints.
void BM_HoverKey(benchmark::State& state) {
    Orvanti window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("window not exposed");
    QPushButton* clear = window.panel<PanelKey::standard>()->key(QStringLiteral("C"));
    for (auto _ : state) {
        QTest::mouseMove(clear);
        QApplication::processEvents();
        QTest::mouseMove(clear->parentWidget(), QPoint(0, 0));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_HoverKey)->Unit(benchmark::kMicrosecond);

// "n!" on 1558: the exact factorial and its 4300-digit text, without widgets...
void BM_FactorialText(benchmark::State& state) {
    const calc::Number value(1558);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            engine::result_text(engine::function_result(engine::Function::factorial, value)));
    }
}
BENCHMARK(BM_FactorialText)->Unit(benchmark::kMicrosecond);

// ...and through the engine, up to the text in both display fields; when `painted`,
// also laid out and drawn (the visible field shows its 4300 digits).
void BM_FactorialKey(benchmark::State& state, bool painted) {
    Orvanti window;
    window.show();
    window.show_frame(PanelKey::scientific);
    QApplication::processEvents();
    CalculatorEngine& engine = window.engine();
    for (auto _ : state) {
        engine.add_text("1558");
        engine.apply_function(engine::Function::factorial);
        if (painted) QApplication::processEvents();
        engine.clear_all();  // so that each pass really changes the text
        if (painted) QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(BM_FactorialKey, ToDisplay, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FactorialKey, ToPaintedDisplay, true)->Unit(benchmark::kMicrosecond);

}  // namespace
