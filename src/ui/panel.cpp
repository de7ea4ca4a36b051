#include "ui/panel.h"

#include "ui/fields.h"

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("panel"));
    hide();
}

void Panel::setVisible(bool visible) {
    // Once: later shows find nothing held (a widget made after it releases itself when shown).
    if (visible && !fonts_released_) {
        fonts_released_ = true;
        release_held_fonts(this);
    }
    QFrame::setVisible(visible);
}

void Panel::key_pressed(const QKeyEvent&) {}
