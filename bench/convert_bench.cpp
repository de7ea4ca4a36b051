// The converters' text-to-result path: a typical amount, and megabyte amounts
// that must read exactly (or fail cleanly) well within a click.
#include <benchmark/benchmark.h>

#include <QString>

#include "text/conversion.h"
#include "text/units.h"

namespace {

const QString EUR = QStringLiteral("EUR");
const QString USD = QStringLiteral("USD");

// Amount text to result line, as "Convertir" does it.
void BM_TypicalCurrency(benchmark::State& state) {
    const QString amount = QStringLiteral(" 1234,56 ");
    for (auto _ : state)
        benchmark::DoNotOptimize(typed_text::convert_currency_text(amount, EUR, USD));
}
BENCHMARK(BM_TypicalCurrency);

void BM_TypicalUnit(benchmark::State& state) {
    const QString amount = QStringLiteral("17,5");
    const QString mile = QStringLiteral("Mile");
    const QString kilometre = QStringLiteral("Kilometre");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            typed_text::convert_unit_text(typed_text::LENGTH_TO_M, amount, mile, kilometre));
}
BENCHMARK(BM_TypicalUnit);

constexpr qsizetype MB = 1 << 20;

// A megabyte of digits: all of them count (the nines overflow to "inf" alone, and
// the exponent brings them back to 1.0).
void BM_MegabyteOfDigits(benchmark::State& state) {
    const QString amount = QString(MB, QLatin1Char('9')) + QStringLiteral("e-1048576");
    for (auto _ : state)
        benchmark::DoNotOptimize(typed_text::convert_currency_text(amount, EUR, USD));
    state.SetBytesProcessed(state.iterations() * amount.size());
}
BENCHMARK(BM_MegabyteOfDigits)->Unit(benchmark::kMillisecond);

// The same size in Arabic-Indic digits, read through the Unicode tables.
void BM_MegabyteOfArabicIndicDigits(benchmark::State& state) {
    const QString amount = QString(MB, QChar(0x0663));
    for (auto _ : state)
        benchmark::DoNotOptimize(typed_text::convert_currency_text(amount, EUR, USD));
    state.SetBytesProcessed(state.iterations() * amount.size());
}
BENCHMARK(BM_MegabyteOfArabicIndicDigits)->Unit(benchmark::kMillisecond);

// A megabyte that fails on its last character.
void BM_MegabyteFailing(benchmark::State& state) {
    const QString amount = QString(MB, QLatin1Char('1')) + QLatin1Char('x');
    for (auto _ : state)
        benchmark::DoNotOptimize(typed_text::convert_currency_text(amount, EUR, USD));
}
BENCHMARK(BM_MegabyteFailing)->Unit(benchmark::kMillisecond);

}  // namespace
