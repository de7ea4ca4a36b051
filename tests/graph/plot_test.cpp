// Sampling and mapping to canvas points, without widgets.
#include "graph/plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using graph::Point;
using graph::Size;

TEST(Plot, SamplesAreComputedAsTheCalculatorDoes) {
    EXPECT_EQ(graph::sample_x(0), -10.0);
    // 9.95 cannot be held exactly, and adding -10 exposes its rounding error in the last digits. A
    // tidier formula such as (i - 200) / 20 would give -0.05 and fail this exact comparison.
    EXPECT_EQ(graph::sample_x(199), -0.05000000000000071);
    EXPECT_EQ(graph::sample_x(200), 0.0);
    EXPECT_EQ(graph::sample_x(201), 0.05000000000000071);
    EXPECT_EQ(graph::sample_x(400), 10.0);
    // Every sample: -10 plus i / 20, that quotient rounded once.
    const auto xs = graph::sample_xs();
    // Both ends count, so 20 units in steps of 1/20 make 401 samples. The loop indexes up to 400
    // and relies on this size.
    ASSERT_EQ(xs.size(), 401u);
    for (int i = 0; i <= 400; ++i) {
        const double expected = -10.0 + i / 20.0;
        EXPECT_EQ(graph::sample_x(i), expected) << i;
        // Samples are doubles even where they are whole numbers, so x = 2 enters an expression as
        // 2.0 and not as an integer.
        ASSERT_TRUE(xs[i].is_double()) << i;
        EXPECT_EQ(xs[i].real(), expected) << i;
    }
}

TEST(Plot, SizeFallsBackForZeroAndGivesUpBelowTenPixels) {
    struct Case {
        int width, height;
        std::optional<std::pair<int, int>> size;
    };
    // A zero is replaced first, in each dimension separately, by 480 or 360; then the minimum of
    // 10 applies. So 0 x 50 becomes 480 x 50, while 0 x 5 is refused for its height. 10 itself is
    // accepted.
    const Case cases[] = {
        {0, 0, std::pair{480, 360}}, {100, 0, std::pair{100, 360}}, {0, 50, std::pair{480, 50}},
        {10, 10, std::pair{10, 10}}, {9, 300, std::nullopt},        {300, 9, std::nullopt},
        {1, 1, std::nullopt},        {0, 5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const std::optional<Size> size = graph::plot_size(c.width, c.height);
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_EQ(std::pair(size->width, size->height), *c.size);
        }
    }
}

TEST(Plot, BandIsComparedExactly) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        calc::Number y;
        bool in;
    };
    // The band is -7 to 7, ends included, with no tolerance: the next double beyond either end is
    // out. The 401-digit integer fits no double, so it has to be compared as an integer. NaN fails
    // ordered comparisons, so it counts as outside.
    const Case cases[] = {
        {calc::Number(7), true},
        {calc::Number(-7), true},
        {calc::Number(8), false},
        {calc::Number(-8), false},
        {calc::Number(mpz_class("1" + std::string(400, '0'))), false},
        {calc::Number(7.0), true},
        {calc::Number(-7.0), true},
        {calc::Number(std::nextafter(7.0, 8.0)), false},
        {calc::Number(std::nextafter(-7.0, -8.0)), false},
        {calc::Number(nan), false},
        {calc::Number(inf), false},
        {calc::Number(-inf), false},
    };
    for (const Case& c : cases) {
        // The row's index in the table identifies a failing case.
        SCOPED_TRACE(testing::Message() << &c - cases);
        EXPECT_EQ(graph::in_band(c.y), c.in);
    }
}

TEST(Plot, PointsAreUnroundedWithYGrowingDownwards) {
    // Odd sizes put the centre on half pixels, 240.5 and 180.5, so rounding or integer division
    // would show up. The top left is (-10, 5) and the bottom right (10, -5).
    const Size odd{481, 361};
    EXPECT_EQ(graph::to_px(0, 0, odd), (Point{240.5, 180.5}));
    EXPECT_EQ(graph::to_px(-10, 5, odd), (Point{0, 0}));
    EXPECT_EQ(graph::to_px(10, -5, odd), (Point{481, 361}));
}

// Retained samples of a 400 x 400 canvas, where x = -10..10 spans 0..400 and
// y = 5..-5 spans 0..400, with the first and last point where they tell something.
TEST(Plot, RetainedSamples) {
    struct Case {
        const char* text;
        std::size_t count;
        std::optional<Point> first, last;
    };
    // Counts follow from the step of 0.05 and the band of -7 to 7. "x" keeps 140 samples on each
    // side of 0 plus 0 itself, 281, starting at x = -7, which maps to (60, 480), below the canvas.
    // "1/x" loses 0, ±0.05 and ±0.1, leaving 396. "x^2" stays in the band up to ±2.6, giving 2 *
    // 52 + 1 = 105. Samples with no real value are skipped, so "sqrt(x)" starts at 0 and "ln(x)"
    // at 0.05. Texts that are no function of x give no points.
    const Case cases[] = {
        {"sin(x)", 401, Point{0, 178.2391555644252}, Point{400, 221.7608444355748}},
        {"x", 281, Point{60, 480}, Point{340, -80}},
        {"7", 401, Point{0, -80}, Point{400, -80}},  // above the visible area
        {"-7", 401, Point{0, 480}, Point{400, 480}},
        {"7.0000001", 0, {}, {}},
        {"100", 0, {}, {}},
        {"x+100", 0, {}, {}},
        {"10**400", 0, {}, {}},  // far outside, though no double holds it
        {"1/x", 396, Point{0, 204}, Point{400, 196}},
        {"sqrt(x)", 201, Point{200, 200}, Point{400, 73.50889359326483}},
        {"x**0.5", 201, Point{200, 200}, Point{400, 73.50889359326483}},
        {"ln(x)", 200, Point{201, 319.8292909421591}, Point{400, 107.89659628023816}},
        {"log(x)", 200, Point{201, 252.04119982655925}, Point{400, 160}},
        {"ln(x, 10)", 200, Point{201, 252.04119982655925}, Point{400, 160}},
        {"x^2", 105, Point{148, -70.4}, Point{252, -70.4}},
        {"x**2", 105, Point{148, -70.4}, Point{252, -70.4}},
        {"sqrt(x)*sqrt(-x)", 1, Point{200, 200}, Point{200, 200}},
        {"", 0, {}, {}},
        {"x+", 0, {}, {}},
        {"2x", 0, {}, {}},
        {"sin", 0, {}, {}},
        {"sin(x", 0, {}, {}},
        {"y", 0, {}, {}},
    };
    // Tolerance for the last digits of the mathematical functions and of the mapping, far below a
    // pixel.
    const auto expect_near = [](const Point& actual, const Point& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-9);
        EXPECT_NEAR(actual.y, expected.y, 1e-9);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<Point> points = graph::plot_points(c.text, Size{400, 400});
        // Stops here on a wrong count, since front() and back() need at least one point.
        ASSERT_EQ(points.size(), c.count);
        if (c.first) expect_near(points.front(), *c.first);
        if (c.last) expect_near(points.back(), *c.last);
    }
}

// The gap of 1/x is bridged by one segment: x = -0.15 is followed by x = 0.15.
TEST(Plot, SkippedSamplesLeaveNoHole) {
    const std::vector<Point> points = graph::plot_points("1/x", Size{400, 400});
    ASSERT_EQ(points.size(), 396u);
    // Indexes match sample numbers up to 197, where x = -0.15. Samples 198 to 202 are dropped, so
    // index 198 holds sample 203, at 203 pixels.
    EXPECT_NEAR(points[197].x, 197, 1e-9);
    EXPECT_NEAR(points[198].x, 203, 1e-9);
}

}  // namespace
