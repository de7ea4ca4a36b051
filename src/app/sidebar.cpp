/*
 * Draws and drives the sidebar's entries and describes them to assistive tools. State changes go
 * through set_look(), which writes the look's two colours into the widget's palette; painting then
 * reads them back, so palette and look must change together. A click and an arrow key both end in
 * the chosen signal, and the entry marks itself current only when set_current() is called. The
 * accessible interface at the end reads that same look for its checked state.
 */
#include "app/sidebar.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QColor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "ui/palette.h"
#include "ui/style.h"

SidebarEntry::SidebarEntry(PanelKey key, const QString& label, const QString& spoken,
                           QWidget* parent)
    : HoverButton(label, parent), key_(key) {
    setAccessibleName(spoken);
    // Called directly because look_ already starts at rest, so set_look() would return before
    // setting any colours.
    show_look();
    connect(this, &QPushButton::clicked, this, [this] { emit chosen(key_); });
}

void SidebarEntry::set_current(bool current) {
    const bool was_current = is_current();
    set_look(current ? Look::current : Look::rest);
    // Announced only on a real change, and after set_look(), so that a tool querying the state in
    // response reads the new value.
    if (current != was_current) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void SidebarEntry::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool down = key == Qt::Key_Down || key == Qt::Key_Right;
    if (!down && key != Qt::Key_Up && key != Qt::Key_Left) return HoverButton::keyPressEvent(event);
    // The entries are the siblings of this one, in the order they were made.
    QList<SidebarEntry*> entries = parentWidget()->findChildren<SidebarEntry*>(
        QString(), Qt::FindDirectChildrenOnly);
    const qsizetype at = entries.indexOf(this);
    // Wraps at both ends. Up adds size - 1 rather than subtracting 1, which keeps the dividend
    // from going negative: with 9 entries, Up from 0 gives (0 + 8) % 9 = 8.
    const qsizetype next = (at + (down ? 1 : entries.size() - 1)) % entries.size();
    entries[next]->setFocus(Qt::TabFocusReason);
    emit entries[next]->chosen(entries[next]->panel_key());
}

void SidebarEntry::pointer_over(bool over) {
    if (look_ != Look::current) set_look(over ? Look::hover : Look::rest);
}

QSize SidebarEntry::sizeHint() const {
    const QFontMetrics metrics(font());
    // Text size plus margin, border and padding on both sides: 2 * (4 + 1 + 10) = 30 px across and
    // 2 * (1 + 1 + 5) = 14 px down.
    return {metrics.horizontalAdvance(text()) + 2 * (MARGIN_X + BORDER + PAD_X),
            metrics.height() + 2 * (MARGIN_Y + BORDER + PAD_Y)};
}

void SidebarEntry::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect().adjusted(MARGIN_X, MARGIN_Y, -MARGIN_X, -MARGIN_Y);
    const bool pressed = isDown();
    // The pressed colours are picked here and never stored, so releasing the button brings back
    // the look's own from the palette.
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
        // Two pixels in, clear of the 1 px border.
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
    // Both roles are given every time, since set_colours() replaces the earlier ones.
    set_colours(this, {{QPalette::Button, current                ? ACCENT
                                          : look_ == Look::hover ? BTN_HOVER
                                                                 : BG_SIDEBAR},
                       {QPalette::ButtonText, current ? WHITE : FG}});
}

namespace {

class SidebarEntryAccessible : public QAccessibleWidget {
public:
    explicit SidebarEntryAccessible(SidebarEntry* entry)
        : QAccessibleWidget(entry, QAccessible::RadioButton) {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = entry()->is_current();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        // Goes through click(), so the action reaches chosen by the same path as the mouse.
        if (name == pressAction())
            entry()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    SidebarEntry* entry() const { return static_cast<SidebarEntry*>(widget()); }
};

}  // namespace

QAccessibleInterface* sidebar_entry_accessible(const QString& class_name, QObject* object) {
    // A null return leaves other classes to Qt's remaining factories; the name check is also what
    // makes the cast below valid.
    if (class_name != QLatin1String("SidebarEntry")) return nullptr;
    return new SidebarEntryAccessible(static_cast<SidebarEntry*>(object));
}
