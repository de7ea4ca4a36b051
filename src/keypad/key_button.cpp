#include "keypad/key_button.h"

#include <QFontMetrics>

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
