#include "ui/panel.h"

#include "ui/fields.h"

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("panel"));
    hide();
}

void Panel::setVisible(bool visible) {
    if (visible) release_held_fonts(this);
    QFrame::setVisible(visible);
}

void Panel::key_pressed(const QKeyEvent&) {}
