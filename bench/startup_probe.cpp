// The program's start-up, instrumented: builds the window exactly as main() does,
// and once the first frame has been painted and flushed prints the monotonic
// clock (ns) and the resident memory (KiB), then exits. With --bare it shows an
// empty QWidget instead, the floor any Qt window pays; with --label a window with
// one label and one push button, the reference a real window is held to. Run by
// startup_bench.
#include <QApplication>
#include <QBoxLayout>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <memory>

#include "app/orvanti.h"
#include "ui/application.h"

namespace {

long resident_kib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Reports once, right after the event that painted the window's first frame.
class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::printf("%lld %ld\n", monotonic_ns(), resident_kib());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    std::unique_ptr<QWidget> window;
    if (mode == "--bare" || mode == "--label") {
        window = std::make_unique<QWidget>();
        window->resize(560, 520);
        if (mode == "--label") {
            auto* column = new QVBoxLayout(window.get());
            column->addWidget(new QLabel(QStringLiteral("Orvanti"), window.get()));
            column->addWidget(new QPushButton(QStringLiteral("Standard"), window.get()));
        }
    } else {
        install_look();
        window = std::make_unique<Orvanti>();
    }
    FirstPaint probe;
    window->installEventFilter(&probe);
    window->show();
    return QApplication::exec();
}
