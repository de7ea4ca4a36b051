// Helpers for the widget tests: showing a panel alone or in a window, clicking
// keys, reading the colours a widget is really painted with, and files beside
// the program.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "app/orvanti.h"
#include "keypad/keypad_panel.h"
#include "ui/panel.h"

// GoogleTest prints a failing colour as its name, #AARRGGBB (found by argument lookup).
inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name(QColor::HexArgb).toStdString();
}

// GoogleTest prints a text as it reads.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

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

// The size of the content area's inside in a window at its usual size: a panel
// shown alone gets it, so it lays out as it does in the window.
inline constexpr QSize PANEL_SIZE{364, 496};

// Shows `panel` alone, as a window of its own of PANEL_SIZE with the window's
// palette, and waits until it is exposed (pointer moves reach an exposed window only).
void show_alone(QWidget& panel);

// Keys clicked in turn on a keypad panel, and the display text after the last one.
struct Sequence {
    std::vector<QString> keys;
    QString display;
};

// The labels of `keys`, each followed by a blank, for naming a failing sequence.
QString joined(const std::vector<QString>& keys);

// Clicks the keys labelled `labels` on `keypad`, in order; a label it lacks fails the test.
void click_keys(KeypadPanel& keypad, std::initializer_list<const char*> labels);
void click_keys(KeypadPanel& keypad, const std::vector<QString>& labels);

// The widget as it is painted now.
QImage snapshot(QWidget* widget);

// Colour of the pixel at (x, y) of the painted widget; negative coordinates count from
// the right or bottom edge (-1 is the last column or row).
QColor pixel(QWidget* widget, int x, int y);

// The darkest pixel of `area` of the painted widget. Where glyphs cover whole pixels,
// that is the text colour on a face lighter than the text.
QColor darkest_pixel(QWidget* widget, const QRect& area);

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

// Writes `bytes` to `path`, failing the test when it cannot.
void write_file(const QString& path, const QByteArray& bytes);

// `image` saved in `format` ("PNG", "BMP", ...).
QByteArray image_bytes(const QImage& image, const char* format);
QByteArray png_bytes(const QImage& image);

// An image whose every pixel tells where it lies, so a wrong pick shows.
QImage coordinates_image(int width, int height);

}  // namespace widget_test
