// main() for the widget tests: one QApplication for the whole run, on the
// offscreen platform unless the caller chose another one.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/application.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    install_look();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
