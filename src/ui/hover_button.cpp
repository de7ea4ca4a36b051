#include "ui/hover_button.h"

#include <QEnterEvent>
#include <QMouseEvent>

void HoverButton::enterEvent(QEnterEvent* event) {
    pointer_over(true);
    QPushButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent* event) {
    pointer_over(false);
    QPushButton::leaveEvent(event);
}

// Mouse moves reach a button only while a mouse button is held on it: the
// pointer's position then decides, as it would without the press.
void HoverButton::mouseMoveEvent(QMouseEvent* event) {
    pointer_over(rect().contains(event->position().toPoint()));
    QPushButton::mouseMoveEvent(event);
}
