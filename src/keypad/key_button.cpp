#include "keypad/key_button.h"

#include <QColor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "app/palette.h"

namespace {
// The style's 2 px bevel and 1 px of room, on each side.
constexpr int FRAME = 2 + 1;
}  // namespace

QSize KeyButton::sizeHint() const {
    const QFontMetrics metrics(font());
    return {5 * metrics.horizontalAdvance(QLatin1Char('0')) + 2 * FRAME,
            2 * metrics.lineSpacing() + 2 * FRAME};
}

void KeyButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (isDown() || underMouse())
        option.palette.setColor(QPalette::Button, QColor(QLatin1String(BTN_HOVER)));
    painter.drawControl(QStyle::CE_PushButton, option);
}

void KeyButton::enterEvent(QEnterEvent* event) {
    update();
    QPushButton::enterEvent(event);
}

void KeyButton::leaveEvent(QEvent* event) {
    update();
    QPushButton::leaveEvent(event);
}

// Mouse moves reach a key only while a button is held on it: the pointer's
// position then decides the hover face, as it would without the press.
void KeyButton::mouseMoveEvent(QMouseEvent* event) {
    const bool over = rect().contains(event->position().toPoint());
    if (over != testAttribute(Qt::WA_UnderMouse)) {
        setAttribute(Qt::WA_UnderMouse, over);
        update();
    }
    QPushButton::mouseMoveEvent(event);
}
