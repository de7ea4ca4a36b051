// What is sampled and where it lands is worked out in plot.cpp; here it is drawn.
#include "graph/graph_panel.h"

#include <QBoxLayout>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "graph/graph_canvas.h"
#include "graph/plot.h"
#include "ui/entry_bounds.h"
#include "ui/fields.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/style.h"

namespace {

constexpr QRgb AXIS_COLOUR = BG_SIDEBAR;  // the grey of the sidebar and the memory keys
constexpr QRgb CURVE_COLOUR = RESULT_FG;
constexpr double CURVE_WIDTH = 2;
constexpr char INVALID_TEXT[] = "Expression invalide";

}  // namespace

GraphPanel* GraphPanel::_build_graphing_frame(QWidget* parent) {
    return new GraphPanel(parent);
}

GraphPanel::GraphPanel(QWidget* parent) : Panel(parent) {
    auto* rows = tight_layout<QVBoxLayout>(this);

    auto* input_row = new QFrame(this);
    auto* row = tight_layout<QHBoxLayout>(input_row);

    row->addWidget(make_caption(input_row, QStringLiteral("f(x) =")));
    row->addSpacing(6);

    graph_entry = make_entry_field(input_row, "graph_entry", QStringLiteral("Fonction f(x)"),
                                   main_font(11), graph_expr, FUNCTION_MAX_LENGTH);
    row->addWidget(graph_entry, 1);
    row->addSpacing(6);

    plot_button = new QPushButton(QStringLiteral("Tracer"), input_row);
    plot_button->setObjectName(QStringLiteral("graph_plot"));
    set_action_face(plot_button);
    plot_button->setFont(main_font(10, true));
    // A click leaves the keyboard focus in the entry.
    plot_button->setFocusPolicy(Qt::TabFocus);
    // The plot drawn on request is said, e.g. "Courbe de f(x) = sin(x)"; the one
    // drawn when the panel appears is not, after the panel's own name.
    connect(plot_button, &QPushButton::clicked, this, [this] {
        draw_graph();
        emit announce(graph_canvas->accessibleDescription());
    });
    row->addWidget(plot_button);

    rows->addWidget(input_row);
    rows->addSpacing(8);

    graph_canvas = new GraphCanvas(this);
    graph_canvas->setAccessibleName(QStringLiteral("Graphique de f(x)"));
    rows->addWidget(graph_canvas, 1);
}

void GraphPanel::shown() {
    QTimer::singleShot(50, this, &GraphPanel::draw_graph);
}

void GraphPanel::draw_graph() {
    graph_canvas->delete_all();
    // Pending layout first, so that the size read below is the current one (the
    // panel may have been shown a moment ago): the area holding the panel places
    // it, the panel places the canvas. Nothing outside them is laid out here.
    if (parentWidget() != nullptr && parentWidget()->layout() != nullptr)
        parentWidget()->layout()->activate();
    layout()->activate();
    const std::optional<graph::Size> size =
        graph::plot_size(graph_canvas->width(), graph_canvas->height());
    if (!size) {
        graph_canvas->describe({});  // too small: nothing drawn
        return;
    }
    const double w = size->width;
    const double h = size->height;

    const graph::Point origin = graph::to_px(0, 0, *size);
    const QColor axis{AXIS_COLOUR};
    graph_canvas->create_line({0, origin.y}, {w, origin.y}, axis);
    graph_canvas->create_line({origin.x, 0}, {origin.x, h}, axis);

    const std::vector<graph::Point> points =
        graph::plot_points(graph_expr.get().toStdString(), *size);
    if (points.size() >= 2) {
        QPolygonF curve;
        curve.reserve(static_cast<qsizetype>(points.size()));
        for (const graph::Point& p : points) curve.append({p.x, p.y});
        graph_canvas->create_polyline(std::move(curve), QColor(CURVE_COLOUR), CURVE_WIDTH);
        graph_canvas->describe(QStringLiteral("Courbe de f(x) = ") + graph_expr.get());
    } else {
        graph_canvas->create_text({w / 2, h / 2}, QString::fromLatin1(INVALID_TEXT),
                                  QColor(DANGER));
        graph_canvas->describe(QString::fromLatin1(INVALID_TEXT));
    }
}
