// main() for the benchmarks that drive widgets: one QApplication for the whole run,
// on the offscreen platform unless the caller chose another one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "ui/application.h"
#include "widget_bench.h"

namespace widget_bench {

bool show_alone(QWidget& panel) {
    panel.resize(PANEL_SIZE);
    panel.show();
    const bool exposed = QTest::qWaitForWindowExposed(&panel);
    QApplication::processEvents();
    return exposed;
}

}  // namespace widget_bench

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    install_look();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
