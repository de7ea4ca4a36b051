#include "keypad/key_button.h"

#include <QEnterEvent>
#include <QFontMetrics>

#include "app/style.h"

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

// The style sheet paints the face of a key whose "hover" property is set.
void KeyButton::enterEvent(QEnterEvent* event) {
    set_style_property(this, "hover", true);
    QPushButton::enterEvent(event);
}

void KeyButton::leaveEvent(QEvent* event) {
    set_style_property(this, "hover", false);
    QPushButton::leaveEvent(event);
}
