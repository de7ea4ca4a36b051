/*
 * Drives widgets as a user would and reads back what they paint, for tests that judge by real
 * input and real pixels. The colour readers each take a fresh snapshot, so they see the widget as
 * it is at the call. The image and file helpers build test data in memory or on disk.
 */
#include "ui/widget_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QFile>
#include <QTest>

#include "ui/style.h"

namespace widget_test {

void show_alone(QWidget& panel) {
    // Off the panel: a key that appears under a resting pointer would light up.
    QCursor::setPos(-100, -100);
    panel.setPalette(window_palette());  // the window's, which a panel inherits there
    panel.resize(PANEL_SIZE);
    panel.show();
    // A failed assertion leaves only this function; the calling test goes on unless it checks for
    // the failure.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
}

void retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    // Selecting everything first lets one Backspace empty the field, so an empty `text` leaves it
    // empty.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

QImage snapshot(QWidget* widget) {
    return widget->grab().toImage();
}

QColor pixel(QWidget* widget, int x, int y) {
    const QImage image = snapshot(widget);
    if (x < 0) x += image.width();
    if (y < 0) y += image.height();
    return image.pixelColor(x, y);
}

// Both loops include the far edge, since QRect's right() and bottom() lie inside it. The search
// starts from white, so an empty area gives white, and the first of equally dark pixels wins.
QColor darkest_pixel(QWidget* widget, const QRect& area) {
    const QImage image = snapshot(widget);
    QColor darkest = Qt::white;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).lightness() < darkest.lightness())
                darkest = image.pixelColor(x, y);
    return darkest;
}

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray image_bytes(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray png_bytes(const QImage& image) {
    return image_bytes(image, "PNG");
}

// Red and green hold x and y modulo 256, blue the two quotients: (300, 520) gives 44, 8 and 1 * 16
// + 2 = 18. Colours stay unique up to 4096 pixels each way, where a quotient outgrows its four
// bits.
QImage coordinates_image(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x % 256, y % 256, (x / 256) * 16 + y / 256, 255));
    return image;
}

}  // namespace widget_test
