/*
 * Starts a panel explicitly hidden, so showing its parent leaves it hidden.
 */
#include "ui/panel.h"

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("panel"));
    hide();
}

void Panel::key_pressed(const QKeyEvent&) {}
