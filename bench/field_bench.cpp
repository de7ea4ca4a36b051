// Every entry field of the window with long texts (offscreen window, painted):
// a refused megabyte paste, a key press in a field that holds its longest
// accepted text, a focused field idling with its text cursor blinking, and
// resident memory over twenty "paste the longest text, then replace it" cycles.
// On the window, not a panel alone: a key pressed in a display reaches the engine
// through the window's key routing, and the engine's text shows on both keypads.
#include <benchmark/benchmark.h>

#include <time.h>

#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "app/orvanti.h"
#include "convert/currency_panel.h"
#include "convert/unit_panel.h"
#include "engine/engine.h"
#include "graph/graph_panel.h"
#include "keypad/keypad_panel.h"
#include "tools/date_panel.h"
#include "tools/programmer_panel.h"
#include "ui/entry_bounds.h"

namespace {

struct Field {
    PanelKey panel;
    QLineEdit* (*entry)(const Orvanti& window);
    int bound;
};

// A field by its panel's typed member.
template <PanelKey key, auto member>
QLineEdit* entry_of(const Orvanti& window) {
    return window.panel<key>()->*member;
}
template <PanelKey key>
QLineEdit* amount_of(const Orvanti& window) {
    return window.panel<key>()->form.amount;
}

const Field DISPLAY{PanelKey::standard, entry_of<PanelKey::standard, &KeypadPanel::display>,
                    DISPLAY_MAX_LENGTH};
const Field SCIENTIFIC_DISPLAY{PanelKey::scientific,
                               entry_of<PanelKey::scientific, &KeypadPanel::display>,
                               DISPLAY_MAX_LENGTH};
const Field FUNCTION{PanelKey::graphing, entry_of<PanelKey::graphing, &GraphPanel::graph_entry>,
                     FUNCTION_MAX_LENGTH};
const Field PROGRAMMER{PanelKey::programmer,
                       entry_of<PanelKey::programmer, &ProgrammerPanel::prog_entry>,
                       PROGRAMMER_MAX_LENGTH};
const Field DATE_START{PanelKey::date, entry_of<PanelKey::date, &DatePanel::start_entry>,
                       DATE_MAX_LENGTH};
const Field DATE_END{PanelKey::date, entry_of<PanelKey::date, &DatePanel::end_entry>,
                     DATE_MAX_LENGTH};
const Field CURRENCY{PanelKey::currency, amount_of<PanelKey::currency>, AMOUNT_MAX_LENGTH};
const Field VOLUME{PanelKey::volume, amount_of<PanelKey::volume>, AMOUNT_MAX_LENGTH};
const Field LENGTH{PanelKey::length, amount_of<PanelKey::length>, AMOUNT_MAX_LENGTH};

const QString MEGABYTE(1 << 20, QLatin1Char('7'));

// The window on `field`'s panel, active, with the focus in the field.
struct Shown {
    Orvanti window;
    QLineEdit* entry = nullptr;

    explicit Shown(const Field& field) {
        window.show();
        window.show_frame(field.panel);
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        entry = field.entry(window);
        entry->setFocus();
        QApplication::processEvents();
    }
};

double process_cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double resident_mib() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// Ctrl+A, Ctrl+V of `text`, up to the repaint.
void paste(QLineEdit* entry, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
}

// Ctrl+V of a megabyte into the field, up to the repaint: at the end of its
// start-up text, or at the start of a text half as long as its bound (the most
// that QLineEdit would have to take back, character by character).
void BM_RefusedMegabytePaste(benchmark::State& state, Field field, bool half_full) {
    Shown shown(field);
    if (half_full) paste(shown.entry, QString(field.bound / 2, QLatin1Char('9')));
    const QString before = shown.entry->text();
    QApplication::clipboard()->setText(MEGABYTE);
    for (auto _ : state) {
        if (half_full)
            shown.entry->home(false);
        else
            shown.entry->end(false);
        QTest::keyClick(shown.entry, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        state.PauseTiming();
        const bool kept = shown.entry->text() == before;
        if (!kept) {
            shown.entry->setText(before);
            QApplication::processEvents();
        }
        state.counters["refused"] = kept ? 1 : 0;
        state.ResumeTiming();
    }
}

// Backspace, then "7", at the end of the field's longest accepted text, each up to
// its repaint. The display shows the engine's text, so there the engine holds it.
void BM_KeyAtLongest(benchmark::State& state, Field field, int length) {
    Shown shown(field);
    const QString text(length, QLatin1Char('9'));
    if (field.panel == DISPLAY.panel || field.panel == SCIENTIFIC_DISPLAY.panel) {
        shown.window.engine().clear_all();
        shown.window.engine().add_text(text.toStdString());
    } else {
        paste(shown.entry, text);
    }
    QApplication::processEvents();
    state.counters["length"] = static_cast<double>(shown.entry->text().size());
    for (auto _ : state) {
        QTest::keyClick(shown.entry, Qt::Key_Backspace);
        QApplication::processEvents();
        QTest::keyClick(shown.entry, Qt::Key_7);
        QApplication::processEvents();
    }
    state.counters["per_key_press"] =
        benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The field focused with its longest accepted text, the event loop running for three
// seconds: the share of a core the process uses meanwhile (the text cursor blinks).
void BM_IdleFocused(benchmark::State& state, Field field) {
    Shown shown(field);
    paste(shown.entry, QString(field.bound, QLatin1Char('9')));
    QTest::qWait(200);
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const double cpu = process_cpu_seconds();
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
        const double used = process_cpu_seconds() - cpu;
        state.SetIterationTime(used);
        state.counters["core_percent"] =
            100.0 * used / (static_cast<double>(wall.nsecsElapsed()) * 1e-9);
    }
    state.counters["focused"] = shown.entry->hasFocus() ? 1 : 0;
    state.counters["length"] = static_cast<double>(shown.entry->text().size());
}

// What one blink of the text cursor costs: the repaint of the cursor's rectangle
// in the field holding its longest accepted text.
void BM_CursorBlink(benchmark::State& state, Field field) {
    Shown shown(field);
    paste(shown.entry, QString(field.bound, QLatin1Char('9')));
    const QRect cursor = shown.entry->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    for (auto _ : state) shown.entry->repaint(cursor.adjusted(-1, -1, 1, 1));
    state.counters["length"] = static_cast<double>(shown.entry->text().size());
}

// Twenty cycles of Ctrl+A, Ctrl+V of `length` characters, then Ctrl+A and "x"
// typed over them: resident memory after the first and after the last cycle.
void BM_MemoryCycles(benchmark::State& state, Field field, int length) {
    Shown shown(field);
    const QString text(length, QLatin1Char('9'));
    for (auto _ : state) {
        double first = 0;
        for (int cycle = 1; cycle <= 20; ++cycle) {
            paste(shown.entry, text);
            QTest::keyClick(shown.entry, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(shown.entry, Qt::Key_X);
            QApplication::processEvents();
            if (cycle == 1) first = resident_mib();
        }
        const double last = resident_mib();
        state.counters["rss_after_1_MiB"] = first;
        state.counters["rss_after_20_MiB"] = last;
        state.counters["growth_MiB"] = last - first;
    }
}

#define FIELD_BENCHMARKS(NAME, FIELD)                                       \
    BENCHMARK_CAPTURE(BM_RefusedMegabytePaste, NAME, FIELD, false)          \
        ->MeasureProcessCPUTime()                                           \
        ->Iterations(3)                                                     \
        ->Unit(benchmark::kMillisecond);                                    \
    BENCHMARK_CAPTURE(BM_RefusedMegabytePaste, NAME##HalfFull, FIELD, true) \
        ->MeasureProcessCPUTime()                                           \
        ->Iterations(3)                                                     \
        ->Unit(benchmark::kMillisecond);                                    \
    BENCHMARK_CAPTURE(BM_KeyAtLongest, NAME, FIELD, FIELD.bound)            \
        ->MeasureProcessCPUTime()                                           \
        ->Unit(benchmark::kMillisecond);                                    \
    BENCHMARK_CAPTURE(BM_IdleFocused, NAME, FIELD)                          \
        ->UseManualTime()                                                   \
        ->Iterations(1)                                                     \
        ->Unit(benchmark::kMillisecond);                                    \
    BENCHMARK_CAPTURE(BM_CursorBlink, NAME, FIELD)                          \
        ->MeasureProcessCPUTime()                                           \
        ->Unit(benchmark::kMicrosecond);                                    \
    BENCHMARK_CAPTURE(BM_MemoryCycles, NAME, FIELD, FIELD.bound)            \
        ->Iterations(1)                                                     \
        ->Unit(benchmark::kMillisecond);                                    \
    BENCHMARK_CAPTURE(BM_MemoryCycles, NAME##Megabyte, FIELD, 1 << 20)      \
        ->Iterations(1)                                                     \
        ->Unit(benchmark::kMillisecond);

FIELD_BENCHMARKS(Display, DISPLAY)
FIELD_BENCHMARKS(ScientificDisplay, SCIENTIFIC_DISPLAY)
FIELD_BENCHMARKS(Function, FUNCTION)
FIELD_BENCHMARKS(Programmer, PROGRAMMER)
FIELD_BENCHMARKS(DateStart, DATE_START)
FIELD_BENCHMARKS(DateEnd, DATE_END)
FIELD_BENCHMARKS(Currency, CURRENCY)
FIELD_BENCHMARKS(Volume, VOLUME)
FIELD_BENCHMARKS(Length, LENGTH)

// The heaviest refresh and repaint: a 4300-digit result on the display, and 4300
// digits in the programmer field with their three rows (14,285 binary digits).
BENCHMARK_CAPTURE(BM_KeyAtLongest, DisplayResult4300, DISPLAY, 4300)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyAtLongest, Programmer4300, PROGRAMMER, 4300)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
