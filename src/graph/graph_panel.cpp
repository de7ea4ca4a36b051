// The Graphing panel (still empty).
#include <QFrame>

#include "app/orvanti.h"

QFrame* Orvanti::_build_graphing_frame() {
    return _make_panel();
}

// Runs 50 ms after each showing of the panel; nothing to plot yet.
void Orvanti::draw_graph() {}
