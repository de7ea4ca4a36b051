#include "app/sidebar.h"

#include <qdrawutil.h>
#include <QColor>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "ui/palette.h"
#include "ui/style.h"

SidebarEntry::SidebarEntry(PanelKey key, const QString& label, QWidget* parent)
    : QPushButton(label, parent), key_(key) {
    setCheckable(true);
    show_look();
    connect(this, &QPushButton::clicked, this, [this] { emit chosen(key_); });
}

void SidebarEntry::set_current(bool current) {
    set_look(current ? Look::current : Look::rest);
}

void SidebarEntry::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    set_hovered(true);
}

void SidebarEntry::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    set_hovered(false);
}

void SidebarEntry::mouseMoveEvent(QMouseEvent* event) {
    QPushButton::mouseMoveEvent(event);
    set_hovered(rect().contains(event->position().toPoint()));
}

void SidebarEntry::set_hovered(bool over) {
    if (look_ != Look::current) set_look(over ? Look::hover : Look::rest);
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

void SidebarEntry::set_look(Look look) {
    if (look == look_) return;
    look_ = look;
    show_look();
}

void SidebarEntry::show_look() {
    const bool current = look_ == Look::current;
    setChecked(current);
    set_colours(this, {{QPalette::Button, current                ? ACCENT
                                          : look_ == Look::hover ? BTN_HOVER
                                                                 : BG_SIDEBAR},
                       {QPalette::ButtonText, current ? WHITE : FG}});
}
