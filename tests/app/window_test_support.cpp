/*
 * Waits for the window to be exposed before a test body runs, and clears a path beside the program
 * around its use.
 */
#include "app/window_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "app/resources.h"

namespace widget_test {

void WindowFixture::SetUp() {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

Panel* WindowFixture::show(PanelKey key) {
    window.show_frame(key);
    QApplication::processEvents();
    return window.panel(key);
}

FileBesideProgram::FileBesideProgram(const char* name)
    : path_(resource_path(QString::fromLatin1(name))) {
    remove();
}

FileBesideProgram::~FileBesideProgram() {
    remove();
}

void FileBesideProgram::remove() const {
    // QFile removes no directory and rmdir no file, so both are tried and their results ignored.
    QFile::remove(path_);
    QDir().rmdir(path_);
}

}  // namespace widget_test
