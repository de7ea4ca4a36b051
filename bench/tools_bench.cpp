// The Programmer and date panels: reading 4300 nines and writing their three
// forms, the refresh of the real rows, and megabyte pastes into the entries
// (each panel shown alone at its size in the window, offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "text/date_text.h"
#include "text/integer_text.h"
#include "tools/date_panel.h"
#include "tools/programmer_panel.h"
#include "widget_bench.h"

namespace {

const QString NINES(4300, '9');

// Reading 4300 nines and writing them in bases 2, 8 and 16: the refresh without widgets.
void BM_ReadAndWriteForms(benchmark::State& state) {
    for (auto _ : state) {
        const std::optional<mpz_class> value = typed_text::read_integer_text(NINES);
        benchmark::DoNotOptimize(typed_text::integer_form(*value, 2));
        benchmark::DoNotOptimize(typed_text::integer_form(*value, 8));
        benchmark::DoNotOptimize(typed_text::integer_form(*value, 16));
    }
}
BENCHMARK(BM_ReadAndWriteForms)->Unit(benchmark::kMicrosecond);

// GMP alone on the same work, for comparison: decimal text in, three texts out.
void BM_GmpAlone(benchmark::State& state) {
    const std::string nines(4300, '9');
    std::string out(14300, '\0');
    for (auto _ : state) {
        mpz_class value(nines, 10);
        for (int base : {2, 8, 16}) mpz_get_str(out.data(), base, value.get_mpz_t());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_GmpAlone)->Unit(benchmark::kMicrosecond);

// A failing text costs less than a valid one: a megabyte of digits stops at digit 4301.
void BM_ReadMegabyte(benchmark::State& state, char fill) {
    const QString text(1 << 20, QLatin1Char(fill));
    for (auto _ : state) benchmark::DoNotOptimize(typed_text::read_integer_text(text));
}
BENCHMARK_CAPTURE(BM_ReadMegabyte, Digits, '7')->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadMegabyte, Blanks, ' ')->Unit(benchmark::kMicrosecond);

void BM_DateDifference(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(typed_text::date_difference_text(u"28/02/2024", u"01/03/2024"));
}
BENCHMARK(BM_DateDifference);

// The real rows: the text alternates between 4300 nines and 4300 eights, so each
// iteration is one full refresh (reading, forms, three labels); when `painted`,
// followed by the repaint it causes.
void BM_ProgrammerRefresh(benchmark::State& state, bool painted) {
    ProgrammerPanel panel;
    if (!widget_bench::show_alone(panel)) state.SkipWithError("panel not exposed");
    const QString eights(4300, '8');
    bool nines = false;
    for (auto _ : state) {
        nines = !nines;
        panel.prog_decimal.set(nines ? NINES : eights);
        if (painted) QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(BM_ProgrammerRefresh, Labels, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProgrammerRefresh, PaintedLabels, true)->Unit(benchmark::kMicrosecond);

// Ctrl+A, Ctrl+V of a megabyte into `field`, then a click on `button` (none on the
// Programmer panel), then the repaint; then "1" typed over it, for the next round.
void paste_megabyte(benchmark::State& state, QLineEdit* field, QPushButton* button, char fill) {
    field->setFocus();
    QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char(fill)));
    for (auto _ : state) {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        if (button != nullptr) QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        state.PauseTiming();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, '1');
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// The entry pasted into, on its panel shown alone.
enum class Entry { programmer, date_start, date_end };

void BM_PasteMegabyte(benchmark::State& state, Entry entry, char fill) {
    if (entry == Entry::programmer) {
        ProgrammerPanel panel;
        if (!widget_bench::show_alone(panel)) state.SkipWithError("panel not exposed");
        paste_megabyte(state, panel.prog_entry, nullptr, fill);
    } else {
        DatePanel panel;
        if (!widget_bench::show_alone(panel)) state.SkipWithError("panel not exposed");
        QLineEdit* field = entry == Entry::date_start ? panel.start_entry : panel.end_entry;
        paste_megabyte(state, field, panel.compute_button, fill);
    }
}
BENCHMARK_CAPTURE(BM_PasteMegabyte, ProgrammerDigits, Entry::programmer, '7')
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasteMegabyte, ProgrammerLetters, Entry::programmer, 'a')
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasteMegabyte, DateStart, Entry::date_start, '1')
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasteMegabyte, DateEnd, Entry::date_end, '1')->Unit(benchmark::kMillisecond);

}  // namespace
