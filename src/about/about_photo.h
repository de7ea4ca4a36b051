// The about panel's photo: read once, shrunk by keeping every n-th pixel.
#pragma once

#include <QImage>
#include <QString>

// The photo is shown between 140 and 210 px wide: its width divided by 140,
// rounded down, but never below 1 (a narrow photo is shown at its own size).
int photo_scale_factor(int width);

// Every `factor`-th pixel of `image` in both directions, from the top-left one:
// pixel (x, y) of the result is pixel (factor * x, factor * y) of `image`. Sizes
// are rounded up. No smoothing, and the image keeps its format and colour table.
QImage subsample(const QImage& image, int factor);

// The photo as the about panel shows it, read from the PNG file at `path`; a null
// image when there is nothing there, or nothing Qt can read as an image.
QImage load_about_photo(const QString& path);
