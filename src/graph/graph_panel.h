// The Graphing panel: f(x) typed in an entry, "Tracer", and the canvas the
// curve is drawn on.
#pragma once

#include <QString>

#include "ui/bound_text.h"
#include "ui/panel.h"

class GraphCanvas;
class QLineEdit;
class QPushButton;

class GraphPanel : public Panel {
    Q_OBJECT

public:
    explicit GraphPanel(QWidget* parent = nullptr);

    static GraphPanel* _build_graphing_frame(QWidget* parent = nullptr);

    // Clears the canvas and plots graph_expr; "Tracer" and the panel's showing call it.
    void draw_graph();

    // The first plot waits 50 ms, for the panel to have its size on screen.
    void shown() override;

    BoundText graph_expr{QStringLiteral("sin(x)")};
    QLineEdit* graph_entry = nullptr;
    QPushButton* plot_button = nullptr;
    GraphCanvas* graph_canvas = nullptr;
};
