// The plotter's drawing surface: it keeps the items drawn on it (lines, a
// polyline, a text) and paints them, so that what is drawn can be read back.
#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QWidget>
#include <vector>

class GraphCanvas : public QWidget {
public:
    struct Item {
        enum class Kind { line, polyline, text };
        Kind kind = Kind::line;
        // Unrounded canvas coordinates: the two ends of a line, the vertices of a
        // polyline, the centre of a text.
        QPolygonF points;
        QColor colour;
        double width = 1;
        QString text;
        friend bool operator==(const Item&, const Item&) = default;
    };

    explicit GraphCanvas(QWidget* parent = nullptr);

    // Removes every item. Each plot starts so: clears() counts the plots drawn.
    void delete_all();
    int clears() const { return clears_; }
    void create_line(QPointF from, QPointF to, const QColor& colour);
    // Straight segments joining the points in order.
    void create_polyline(QPolygonF points, const QColor& colour, double width);
    // A text in the canvas's font, centred on `centre`.
    void create_text(QPointF centre, const QString& text, const QColor& colour);

    const std::vector<Item>& items() const { return items_; }

    // Tells assistive tools what the canvas now shows, as its accessible
    // description, and announces it even when a plot repeats the last one.
    void describe(const QString& drawing);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Item> items_;
    int clears_ = 0;
};
