#include "graph/plot.h"

#include <gmpxx.h>

#include <array>
#include <optional>

#include "calc/expression.h"
#include "calc/functions.h"

namespace graph {

std::optional<Size> plot_size(int width, int height) {
    const Size size{width == 0 ? FALLBACK_WIDTH : width, height == 0 ? FALLBACK_HEIGHT : height};
    if (size.width < MIN_SIZE || size.height < MIN_SIZE) return std::nullopt;
    return size;
}

double sample_x(int i) {
    // Both operands of the division are small integers, exact as doubles, so
    // dividing doubles gives the correctly rounded quotient of the integers.
    return X_MIN + static_cast<double>((X_MAX - X_MIN) * i) / STEPS;
}

std::span<const calc::Number> sample_xs() {
    // Built once; every plot uses the same samples.
    static const std::array<calc::Number, STEPS + 1> xs = [] {
        std::array<calc::Number, STEPS + 1> values;
        for (int i = 0; i <= STEPS; ++i) values[i] = calc::Number(sample_x(i));
        return values;
    }();
    return xs;
}

bool in_band(const calc::Number& y) {
    if (y.is_integer()) return cmp(y.integer(), BAND_MIN) >= 0 && cmp(y.integer(), BAND_MAX) <= 0;
    const double value = y.real();  // false for NaN
    return value >= BAND_MIN && value <= BAND_MAX;
}

Point to_px(double x, double y, Size size) {
    return {((x - X_MIN) / (X_MAX - X_MIN)) * size.width,
            size.height - ((y - Y_MIN) / (Y_MAX - Y_MIN)) * size.height};
}

std::vector<Point> plot_points(std::string_view text, Size size) {
    std::vector<Point> points;
    const std::optional<calc::Expression> expression = calc::Expression::compile(text);
    if (!expression) return points;
    const std::vector<calc::Result> ys =
        expression->evaluate_for_each(calc::function_bindings(), "x", sample_xs());
    points.reserve(ys.size());
    for (int i = 0; i <= STEPS; ++i) {
        const calc::Result& y = ys[i];
        if (!y || !in_band(*y)) continue;
        // An integer in the band is small, so it converts exactly.
        const double value = y->is_integer() ? y->integer().get_d() : y->real();
        points.push_back(to_px(sample_x(i), value, size));
    }
    return points;
}

}  // namespace graph
