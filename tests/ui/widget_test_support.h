// Helpers for every widget test, over the kit alone: showing a panel alone,
// reading the colours a widget is really painted with, and files and images.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QSize>
#include <QString>
#include <ostream>

// GoogleTest prints a failing colour as its name, #AARRGGBB (found by argument lookup).
inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name(QColor::HexArgb).toStdString();
}

// GoogleTest prints a text as it reads.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace widget_test {

// The size of the content area's inside in a window at its usual size: a panel
// shown alone gets it, so it lays out as it does in the window.
inline constexpr QSize PANEL_SIZE{364, 496};

// Shows `panel` alone, as a window of its own of PANEL_SIZE with the window's
// palette, and waits until it is exposed (pointer moves reach an exposed window only).
void show_alone(QWidget& panel);

// Replaces the text of `field` by `text`, typed key by key.
void retype(QLineEdit* field, const QString& text);

// The widget as it is painted now.
QImage snapshot(QWidget* widget);

// Colour of the pixel at (x, y) of the painted widget; negative coordinates count from
// the right or bottom edge (-1 is the last column or row).
QColor pixel(QWidget* widget, int x, int y);

// The darkest pixel of `area` of the painted widget. Where glyphs cover whole pixels,
// that is the text colour on a face lighter than the text.
QColor darkest_pixel(QWidget* widget, const QRect& area);

// Writes `bytes` to `path`, failing the test when it cannot.
void write_file(const QString& path, const QByteArray& bytes);

// `image` saved in `format` ("PNG", "BMP", ...).
QByteArray image_bytes(const QImage& image, const char* format);
QByteArray png_bytes(const QImage& image);

// An image whose every pixel tells where it lies, so a wrong pick shows.
QImage coordinates_image(int width, int height);

}  // namespace widget_test
