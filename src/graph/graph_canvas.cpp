#include "graph/graph_canvas.h"

#include <QAccessible>
#include <QPainter>
#include <QPen>
#include <utility>

#include "ui/palette.h"

GraphCanvas::GraphCanvas(QWidget* parent) : QWidget(parent) {
    // It takes whatever room the layout gives it and asks for none.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(0, 0);
    // Everything is painted in paintEvent, background included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphCanvas::delete_all() {
    ++clears_;
    if (items_.empty()) return;
    items_.clear();
    update();
}

void GraphCanvas::create_line(QPointF from, QPointF to, const QColor& colour) {
    items_.push_back({Item::Kind::line, QPolygonF{from, to}, colour, 1, {}});
    update();
}

void GraphCanvas::create_polyline(QPolygonF points, const QColor& colour, double width) {
    items_.push_back({Item::Kind::polyline, std::move(points), colour, width, {}});
    update();
}

void GraphCanvas::create_text(QPointF centre, const QString& text, const QColor& colour) {
    items_.push_back({Item::Kind::text, QPolygonF{centre}, colour, 1, text});
    update();
}

void GraphCanvas::describe(const QString& drawing) {
    if (drawing != accessibleDescription()) {
        setAccessibleDescription(drawing);  // which announces the change
        return;
    }
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void GraphCanvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Points beyond the edges (a curve leaving the window) are cut off here.
    painter.setClipRect(rect());
    painter.fillRect(rect(), QColor(BG_ENTRY));
    for (const Item& item : items_) {
        switch (item.kind) {
            case Item::Kind::line:
                // Axes stay one crisp pixel wide, wherever they fall.
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setPen(QPen(item.colour, item.width));
                painter.drawLine(item.points[0], item.points[1]);
                break;
            case Item::Kind::polyline: {
                painter.setRenderHint(QPainter::Antialiasing, true);
                QPen pen(item.colour, item.width);
                pen.setJoinStyle(Qt::RoundJoin);
                pen.setCapStyle(Qt::FlatCap);
                painter.setPen(pen);
                painter.drawPolyline(item.points);
                break;
            }
            case Item::Kind::text: {
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setPen(item.colour);
                // A box far larger than any message, centred on the point.
                const QPointF centre = item.points[0];
                const QRectF box(centre.x() - 5000, centre.y() - 5000, 10000, 10000);
                painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, item.text);
                break;
            }
        }
    }
}
