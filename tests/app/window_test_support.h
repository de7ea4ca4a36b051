// Helpers for the window's tests: a shown window, and files beside the program.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <ostream>

#include "app/orvanti.h"
#include "ui/panel.h"
#include "ui/widget_test_support.h"

// GoogleTest prints a panel key as its name.
inline void PrintTo(PanelKey key, std::ostream* out) {
    *out << panel_name(key);
}

namespace widget_test {

// A fixture with one window, shown and exposed (pointer moves reach an exposed window only).
class WindowFixture : public testing::Test {
protected:
    void SetUp() override;

    // Shows the panel of `key`, lets its layout settle, and returns it.
    Panel* show(PanelKey key);

    Orvanti window;
};

// A file the program looks for beside itself (resource_path(name)). It is gone when
// this is made, after each remove() and when this goes: the next test finds no
// leftover. Tests that share such a file run serially.
class FileBesideProgram {
public:
    explicit FileBesideProgram(const char* name);
    ~FileBesideProgram();
    FileBesideProgram(const FileBesideProgram&) = delete;
    FileBesideProgram& operator=(const FileBesideProgram&) = delete;

    const QString& path() const { return path_; }
    // Removes the file, or an empty directory of that name.
    void remove() const;

private:
    QString path_;
};

}  // namespace widget_test
