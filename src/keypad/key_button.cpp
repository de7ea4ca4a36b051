/*
 * Sizes a keypad key from its font's metrics and has the style paint it, in the hover colour while
 * it is pointed at or held down.
 */
#include "keypad/key_button.h"

#include <QColor>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/palette.h"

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
    // This recolours the option's own copy of the palette, so the face set on the widget returns
    // at the next normal paint.
    if (isDown() || hovered_) option.palette.setColor(QPalette::Button, QColor(BTN_HOVER));
    painter.drawControl(QStyle::CE_PushButton, option);
}

void KeyButton::pointer_over(bool over) {
    if (over == hovered_) return;
    hovered_ = over;
    update();
}
