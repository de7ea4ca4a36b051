// main() for the widget tests: one QApplication for the whole run, on the
// offscreen platform unless the caller chose another one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "ui/application.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    // Offscreen on Windows reads its fonts from one folder, Qt's own by default, which a
    // static Qt lacks: without the system's, every text would be measured in no font.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        const QString fonts = QStandardPaths::writableLocation(QStandardPaths::FontsLocation);
        qputenv("QT_QPA_FONTDIR", QDir::toNativeSeparators(fonts).toLocal8Bit());
    }
#endif
    QApplication app(argc, argv);
    install_look();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
