#include "keypad/key_button.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace {
// Border and padding from the style sheet, on each side.
constexpr int FRAME = 2 + 1;
}  // namespace

QSize KeyButton::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    return {5 * metrics.horizontalAdvance(QLatin1Char('0')) + 2 * FRAME,
            2 * metrics.lineSpacing() + 2 * FRAME};
}

// Mouse moves reach a key only while a button is held on it: the pointer's
// position then decides the :hover face, as it would without the press.
void KeyButton::mouseMoveEvent(QMouseEvent* event) {
    const bool over = rect().contains(event->position().toPoint());
    if (over != testAttribute(Qt::WA_UnderMouse)) {
        setAttribute(Qt::WA_UnderMouse, over);
        update();
    }
    QPushButton::mouseMoveEvent(event);
}
