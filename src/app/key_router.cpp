#include "app/key_router.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

KeyRouter::KeyRouter(QWidget* window) : window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

KeyRouter::~KeyRouter() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || routing_ || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != window_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    routing_ = true;
    QCoreApplication::sendEvent(watched, key);  // the widget's own handling first
    routing_ = false;
    emit key_pressed(*key);
    key->accept();  // delivered; stops Qt propagating it to the parents a second time
    return true;
}
