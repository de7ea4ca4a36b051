#include "app/sidebar.h"

#include <qdrawutil.h>
#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "app/orvanti.h"
#include "app/palette.h"
#include "app/style.h"

SidebarEntry::SidebarEntry(const QString& key, const QString& label, QWidget* parent)
    : QPushButton(label, parent), key_(key) {
    setCheckable(true);
    apply(Look::rest);
}

QSize SidebarEntry::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 2 * (MARGIN_X + BORDER + PAD_X),
            metrics.height() + 2 * (MARGIN_Y + BORDER + PAD_Y)};
}

void SidebarEntry::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect().adjusted(MARGIN_X, MARGIN_Y, -MARGIN_X, -MARGIN_Y);
    const bool pressed = isDown();
    const QColor face = pressed ? QColor(BTN_HOVER) : palette().button().color();
    painter.fillRect(box, face);
    // Flat at rest and under the pointer: the border is the face.
    if (pressed || look_ == Look::current)
        qDrawShadePanel(&painter, box, palette(), /*sunken=*/pressed, BORDER);
    painter.setPen(pressed ? QColor(FG) : palette().buttonText().color());
    const int inset = BORDER + PAD_X;
    painter.drawText(box.adjusted(inset, BORDER + PAD_Y, -inset, -(BORDER + PAD_Y)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = box.adjusted(2, 2, -2, -2);
        focus.backgroundColor = face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void SidebarEntry::apply(Look look) {
    look_ = look;
    const bool current = look == Look::current;
    setChecked(current);
    set_colours(this, {{QPalette::Button, current               ? ACCENT
                                          : look == Look::hover ? BTN_HOVER
                                                                : BG_SIDEBAR},
                       {QPalette::ButtonText, current ? WHITE : FG}});
}

SidebarHover::SidebarHover(Orvanti* window) : QObject(window), window_(window) {}

void SidebarHover::watch(SidebarEntry* entry) {
    entries_.push_back(entry);
    entry->installEventFilter(this);
}

bool SidebarHover::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Paints and every other event pass straight on, also those of an entry being destroyed.
    if (type != QEvent::Enter && type != QEvent::Leave && type != QEvent::MouseMove) return false;
    const auto found = std::find(entries_.begin(), entries_.end(), watched);
    if (found == entries_.end()) return false;
    SidebarEntry* entry = *found;
    const bool over =
        type == QEvent::Enter ||
        (type == QEvent::MouseMove &&
         entry->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()));
    if (entry->panel_key() != window_->shown_panel())
        entry->set_look(over ? SidebarEntry::Look::hover : SidebarEntry::Look::rest);
    return false;
}
