// Helpers for the benchmarks that drive widgets (main() is in widget_bench_main.cpp).
#pragma once

#include <QSize>

class QWidget;

namespace widget_bench {

// The inside of the window's content area at the window's usual size (560 x 520,
// less the 170 px sidebar, the 2 px gap, the 2 px sunken border and the 10 px
// margins): a panel shown alone gets it, so that it lays out, samples and paints
// as in the window.
inline constexpr QSize PANEL_SIZE{364, 496};

// Shows `panel` alone, as a window of its own of PANEL_SIZE, and lets it lay out;
// false when it is never exposed.
bool show_alone(QWidget& panel);

}  // namespace widget_bench
