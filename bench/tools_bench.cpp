// The Programmer and date panels: reading 4300 nines and writing their three
// forms, the refresh of the real rows, and megabyte pastes into the entries
// (offscreen window).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/orvanti.h"
#include "text/date_text.h"
#include "text/integer_text.h"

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
    Orvanti window;
    window.show();
    window.show_frame(QStringLiteral("programmer"));
    QApplication::processEvents();
    const QString eights(4300, '8');
    bool nines = false;
    for (auto _ : state) {
        nines = !nines;
        window.prog_decimal.set(nines ? NINES : eights);
        if (painted) QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(BM_ProgrammerRefresh, Labels, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProgrammerRefresh, PaintedLabels, true)->Unit(benchmark::kMicrosecond);

QLineEdit* entry_named(Orvanti& window, const char* name) {
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        if (field->accessibleName() == QLatin1String(name)) return field;
    return nullptr;
}

// Ctrl+A, Ctrl+V of a megabyte into the entry `name`, then (date panel) a click on
// "Calculer la difference", then the repaint; then "1" typed over it, for the next round.
void BM_PasteMegabyte(benchmark::State& state, const char* panel, const char* name, char fill) {
    Orvanti window;
    window.show();
    window.show_frame(QString::fromLatin1(panel));
    QApplication::processEvents();
    QLineEdit* field = entry_named(window, name);
    QPushButton* button = nullptr;
    for (QPushButton* candidate :
         window.frame(QString::fromLatin1(panel))->findChildren<QPushButton*>())
        button = candidate;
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
BENCHMARK_CAPTURE(BM_PasteMegabyte, ProgrammerDigits, "programmer", "Valeur decimale", '7')
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasteMegabyte, ProgrammerLetters, "programmer", "Valeur decimale", 'a')
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasteMegabyte, DateStart, "date", "Date de depart", '1')
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasteMegabyte, DateEnd, "date", "Date de fin", '1')
    ->Unit(benchmark::kMillisecond);

}  // namespace
