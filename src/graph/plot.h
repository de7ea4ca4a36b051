// Sampling a function of x over the plotter's fixed window and mapping the
// retained samples to canvas points. No widgets: the panel draws what this gives.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "calc/number.h"

namespace graph {

// The window shown, in plot units, and the number of intervals between samples.
inline constexpr int X_MIN = -10;
inline constexpr int X_MAX = 10;
inline constexpr int Y_MIN = -5;
inline constexpr int Y_MAX = 5;
inline constexpr int STEPS = 400;

// Samples are kept only in this band, both ends included: a little beyond the
// window, so a curve leaving it still reaches the edge.
inline constexpr int BAND_MIN = Y_MIN - 2;
inline constexpr int BAND_MAX = Y_MAX + 2;

// A canvas that reports no size is taken to be this large; below the minimum
// nothing is drawn.
inline constexpr int FALLBACK_WIDTH = 480;
inline constexpr int FALLBACK_HEIGHT = 360;
inline constexpr int MIN_SIZE = 10;

// A point in canvas pixels, unrounded; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
};

// The size to plot on for a canvas the toolkit reports as width x height:
// 0 becomes the fallback; empty when either side is then below MIN_SIZE.
std::optional<Size> plot_size(int width, int height);

// x of sample i (0 to STEPS): -10 + (20 * i) / 400 in doubles, so sample 199 is
// -0.05000000000000071 rather than -0.05, as the calculator itself computes it.
double sample_x(int i);

// The STEPS + 1 sample values of x, as Numbers.
std::span<const calc::Number> sample_xs();

// Whether y lies in the band, compared exactly: an integer by its exact value,
// never NaN or an infinity.
bool in_band(const calc::Number& y);

// The canvas point of the plot point (x, y).
Point to_px(double x, double y, Size size);

// The canvas points of the retained samples of `text` (x and the six functions
// bound, radians), in sample order. A text that does not compile, or a sample
// whose evaluation fails or lands outside the band, gives no point.
std::vector<Point> plot_points(std::string_view text, Size size);

}  // namespace graph
