#include "about/about_photo.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cstring>

#include "ui/quiet_read.h"

int photo_scale_factor(int width) {
    return std::max(1, width / 140);
}

QImage subsample(const QImage& image, int factor) {
    if (image.isNull() || factor <= 1) return image;
    const int width = (image.width() + factor - 1) / factor;
    const int height = (image.height() + factor - 1) / factor;
    QImage scaled(width, height, image.format());
    if (scaled.isNull()) return {};
    scaled.setColorTable(image.colorTable());
    scaled.setDotsPerMeterX(image.dotsPerMeterX());
    scaled.setDotsPerMeterY(image.dotsPerMeterY());
    const int depth = image.depth();
    if (depth % 8 == 0) {
        // Whole bytes per pixel: copy them as they are, whatever the format.
        const int bytes = depth / 8;
        for (int y = 0; y < height; ++y) {
            const uchar* from = image.constScanLine(y * factor);
            uchar* to = scaled.scanLine(y);
            for (int x = 0; x < width; ++x)
                std::memcpy(to + x * bytes, from + x * factor * bytes, bytes);
        }
    } else {
        // One-bit images: copy the colour indices.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                scaled.setPixel(x, y, image.pixelIndex(x * factor, y * factor));
    }
    return scaled;
}

QImage load_about_photo(const QString& path) {
    // Only a file can hold the photo; a directory of that name is no photo either.
    if (!QFileInfo(path).isFile()) return {};
    QImageReader reader(path, "png");
    // Read as PNG and nothing else: guessing would load every image plugin Qt has
    // (GIF, JPEG, ...) at start-up to ask each whether it reads PNG.
    reader.setAutoDetectImageFormat(false);
    // Qt refuses images above its allocation limit, so a huge file cannot
    // exhaust memory; any failure simply leaves the panel without a photo.
    // A damaged file makes libpng and Qt say so: the photo is just left out.
    const QImage full = [&] {
        const QuietRead quiet;
        return reader.read();
    }();
    if (full.isNull()) return {};
    return subsample(full, photo_scale_factor(full.width()));
}
